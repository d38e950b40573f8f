// A minimal terminal: renders what the console writes (UTF-8 text, CR, LF, BS, TAB and the
// ANSI/xterm cursor and clear sequences) onto a grid of characters. Tests read the screen
// back with it; sequences it does not know are ignored.
//
// LF also returns to column 1, as a terminal with the usual output processing shows it.
// Writing the last column leaves the cursor there until the next character wraps.
// A resize behaves as xterm's does: rows are cut at a narrower edge (not re-wrapped), a
// shorter screen drops rows from the top as far as needed to keep the cursor's row, and the
// cursor is kept within the screen.
#ifndef TALLYTERM_CONSOLE_SCREEN_MODEL_H
#define TALLYTERM_CONSOLE_SCREEN_MODEL_H

#include <string>
#include <string_view>
#include <vector>

namespace Console {

class ScreenModel {
  public:
    ScreenModel(unsigned int width, unsigned int height);

    void Feed(std::string_view bytes);
    void Resize(unsigned int width, unsigned int height);
    // Rows with trailing blanks removed.
    std::vector<std::string> Rows() const;
    // Rows joined with "\n", trailing empty rows dropped.
    std::string Text() const;
    // Cursor position, counted from 1.
    unsigned int CursorRow() const { return row_ + 1; }
    unsigned int CursorColumn() const { return col_ + 1; }

  private:
    enum class State { Text, Escape, Csi, Utf8 };

    void Put(const std::string& character);
    void LineFeed();
    void Control(unsigned char byte);
    void RunCsi(char final_byte);
    void ClearCells(unsigned int row, unsigned int from, unsigned int to);
    int Param(std::size_t index, int fallback) const;

    unsigned int width_, height_;
    std::vector<std::vector<std::string>> cells_;
    unsigned int row_ = 0, col_ = 0;
    bool wrap_pending_ = false;
    State state_ = State::Text;
    std::string pending_;  // CSI parameters or UTF-8 bytes
    std::size_t utf8_left_ = 0;
};

}  // namespace Console

#endif

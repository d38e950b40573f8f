// The one-line editor behind Console::ReadLine, as a state machine fed one key at a time.
//
// Start() and every Feed() return the bytes to write, each redraw built in one buffer: move to
// column 1, the prompt's last line, the segment being edited, clear to the end of the row,
// cursor to its column. When the cursor column reaches the window width the segment is
// complete and editing goes on on the next row, without prompt; completed segments cannot be
// edited again. The accepted line is all segments joined. Output without cursor control (a
// pipe, a file) gets the prompt once and the typed line once, when editing ends; when someone
// watches it from the keyboard's terminal (EchoesKeys) the keys are echoed as typed instead.
//
// The special-key handler (may be null) sees every key first: Success and Abort end editing,
// Changed puts the cursor at the end of the (changed) segment and consumes the key.
//
// A change of the window's width (Resize) draws the segment again in place, on the row the
// cursor is on: a terminal that narrows cuts the row at its new edge and keeps the cursor on
// it. What no longer fits before the new edge becomes completed rows, as typing to the edge
// makes them; the cursor stays on its character unless that character went into a completed
// row, and then it starts the row being edited.
#ifndef TALLYTERM_CONSOLE_LINE_EDITOR_H
#define TALLYTERM_CONSOLE_LINE_EDITOR_H

#include <string>

#include "console.h"
#include "screen_controls.h"

namespace Console {

class LineEditor {
  public:
    LineEditor(const std::string& prompt, SpecialKeyHandler handler, unsigned int width,
               const ScreenControls& controls);

    // The prompt's leading lines and the first redraw.
    std::string Start();
    // Handles one key; the output for it.
    std::string Feed(KeyClass key_class, char key);
    // The window is now `width` columns wide; the output that draws the line again.
    std::string Resize(unsigned int width);
    unsigned int Width() const { return width_; }

    bool Done() const { return done_; }
    bool Accepted() const { return accepted_; }
    // All completed segments followed by the current one.
    std::string Line() const { return completed_ + segment_; }

  private:
    void Edit(KeyClass key_class, char key);
    // Output that only echoes: what changed in the line since the last echo.
    std::string EchoChange();
    void Finish(bool accepted);
    // Redraw and, at the window edge, start a new segment (appended to `out`).
    void Redraw(std::string& out);
    // Characters of the segment that fit on its row before the cursor reaches the edge.
    unsigned int RowRoom() const;

    SpecialKeyHandler handler_;
    unsigned int width_;
    const ScreenControls& controls_;
    std::string prompt_lines_;        // the prompt up to and including its last line feed
    std::string prompt_tail_;         // the prompt's last line, shown before the first segment
    unsigned int home_position_ = 0;  // characters of prompt_tail_ on screen; 0 on later rows
    std::string completed_;           // the completed segments, joined
    std::string segment_;             // the segment being edited (code page 850 bytes)
    unsigned int pos_ = 1;            // cursor in the segment, 1 = before its first character
    bool insert_mode_ = true;
    std::string echoed_;  // the line as echoed so far, on output that only echoes
    bool done_ = false;
    bool accepted_ = false;
};

}  // namespace Console

#endif

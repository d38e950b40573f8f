#include "line_editor.h"

#include "codepage.h"
#include "visible_text.h"

namespace Console {

LineEditor::LineEditor(const std::string& prompt, SpecialKeyHandler handler, unsigned int width,
                       const ScreenControls& controls)
    : handler_(handler), width_(width), controls_(controls) {
    const std::string::size_type last_feed = prompt.rfind('\n');
    if (last_feed == std::string::npos) {
        prompt_tail_ = prompt;
    } else {
        prompt_lines_ = prompt.substr(0, last_feed + 1);
        prompt_tail_ = prompt.substr(last_feed + 1);
    }
    home_position_ = static_cast<unsigned int>(tally::codepage::TerminalWidth(prompt_tail_));
}

std::string LineEditor::Start() {
    std::string out = prompt_lines_;
    if (!controls_.MovesCursor()) return out + prompt_tail_;
    Redraw(out);
    return out;
}

std::string LineEditor::Feed(KeyClass key_class, char key) {
    std::string out;
    if (done_) return out;
    RetValues answer = handler_ ? handler_(key_class, segment_) : Unchanged;
    switch (answer) {
        case Success:
            Finish(true);
            break;
        case Abort:
            Finish(false);
            break;
        case Changed:
            pos_ = static_cast<unsigned int>(segment_.size()) + 1;
            break;
        case Unchanged:
            Edit(key_class, key);
            break;
    }
    if (controls_.EchoesKeys()) {
        out += EchoChange();
        if (done_) out += '\n';
    } else if (!controls_.MovesCursor()) {
        // Output that cannot be redrawn (a pipe, a file) gets the typed line once, at the end.
        if (done_) out += VisibleText(Line()) + '\n';
    } else if (done_) {
        out += '\n';
    } else {
        Redraw(out);
    }
    return out;
}

std::string LineEditor::Resize(unsigned int width) {
    width_ = width;
    std::string out;
    if (done_ || !controls_.MovesCursor()) return out;
    while (VisibleWidth(segment_) > RowRoom()) {
        // The leading characters that fill the row; at least one, so that a window one
        // column wide still moves on.
        std::size_t piece = 0;
        while (piece < segment_.size() &&
               VisibleWidth(std::string_view(segment_).substr(0, piece + 1)) <= RowRoom()) {
            ++piece;
        }
        if (piece == 0 && home_position_ == 0) piece = 1;
        // Cleared before it is written: a row that fills the last column would lose its last
        // character to a clear after it.
        out += controls_.MoveToColumn(1);
        out += controls_.ClearToEndOfLine();
        if (home_position_ != 0) out += prompt_tail_;
        out += VisibleText(std::string_view(segment_).substr(0, piece));
        out += controls_.MoveToColumn(1);
        out += '\n';
        completed_ += segment_.substr(0, piece);
        segment_.erase(0, piece);
        pos_ = pos_ > piece ? pos_ - static_cast<unsigned int>(piece) : 1;
        home_position_ = 0;
    }
    Redraw(out);
    return out;
}

unsigned int LineEditor::RowRoom() const {
    return width_ > home_position_ + 1 ? width_ - 1 - home_position_ : 0;
}

void LineEditor::Edit(KeyClass key_class, char key) {
    const std::size_t index = pos_ - 1;  // the character at the cursor
    switch (key_class) {
        case REGULAR_KEY:
            if (insert_mode_ || index >= segment_.size()) {
                segment_.insert(index, 1, key);
            } else {
                segment_[index] = key;
            }
            ++pos_;
            break;
        case ENTER:
            Finish(true);
            break;
        case ESCAPE:
        case BREAK:
            Finish(false);
            break;
        case DELETE:
            if (index < segment_.size()) segment_.erase(index, 1);
            break;
        case BACKSPACE:
            if (pos_ > 1) {
                segment_.erase(index - 1, 1);
                --pos_;
            }
            break;
        case ARROW_LEFT:
            if (pos_ > 1) --pos_;
            break;
        case ARROW_RIGHT:
            if (index < segment_.size()) ++pos_;
            break;
        case HOME:
            pos_ = 1;
            break;
        case END:
            pos_ = static_cast<unsigned int>(segment_.size()) + 1;
            break;
        case INSERT:
            insert_mode_ = !insert_mode_;
            break;
        case PAGE_UP:
        case PAGE_DOWN:
        case TAB:
        case ARROW_UP:
        case ARROW_DOWN:
            break;
    }
}

std::string LineEditor::EchoChange() {
    const std::string line = Line();
    std::size_t same = 0;
    while (same < line.size() && same < echoed_.size() && line[same] == echoed_[same]) ++same;
    std::string out;
    // Taken back from the end to the first change, then written again from there.
    for (std::size_t n = VisibleWidth(std::string_view(echoed_).substr(same)); n > 0; --n) {
        out += "\b \b";
    }
    out += VisibleText(std::string_view(line).substr(same));
    echoed_ = line;
    return out;
}

void LineEditor::Finish(bool accepted) {
    done_ = true;
    accepted_ = accepted;
}

void LineEditor::Redraw(std::string& out) {
    // A recalled line may hold control bytes: they are shown as marks, and the cursor counts
    // the characters shown.
    const unsigned int before_cursor =
        static_cast<unsigned int>(VisibleWidth(std::string_view(segment_).substr(0, pos_ - 1)));
    const unsigned int column = before_cursor + 1 + home_position_;
    out += controls_.MoveToColumn(1);
    if (home_position_ != 0) out += prompt_tail_;
    out += VisibleText(segment_);
    out += controls_.ClearToEndOfLine();
    out += controls_.MoveToColumn(column);
    if (column >= width_) {
        completed_ += segment_;
        segment_.clear();
        pos_ = 1;
        home_position_ = 0;
        out += controls_.MoveToColumn(1);
        out += '\n';
    }
}

}  // namespace Console

#include "screen_controls.h"

namespace Console {

std::string ScreenControls::Clear() const {
    return "\x1b[H\x1b[2J";
}

std::string ScreenControls::ClearToEndOfLine() const {
    return "\x1b[K";
}

std::string ScreenControls::MoveTo(unsigned int row, unsigned int col) const {
    return "\x1b[" + std::to_string(row) + ";" + std::to_string(col) + "H";
}

std::string ScreenControls::MoveToColumn(unsigned int col) const {
    return "\x1b[" + std::to_string(col) + "G";
}

}  // namespace Console

#include "user_text.h"

namespace tally {

void WriteUserText(std::FILE* stream, std::string_view utf8) {
    std::fwrite(utf8.data(), 1, utf8.size(), stream);
}

std::string AnsiTextToUtf8(std::string_view text) {
    return std::string(text);
}

}  // namespace tally

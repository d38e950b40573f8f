#include <cstdarg>
#include <vector>

#include "user_text.h"

namespace tally {

void PrintUserText(std::FILE* stream, const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    if (length > 0) {
        std::vector<char> text(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(text.data(), text.size(), format, again);
        WriteUserText(stream, std::string_view(text.data(), static_cast<std::size_t>(length)));
    }
    va_end(again);
}

}  // namespace tally

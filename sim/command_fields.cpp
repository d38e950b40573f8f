#include "command_fields.h"

namespace {

constexpr char FS = 0x1C;

}  // namespace

CommandFields SplitCommandFields(std::string_view command) {
    CommandFields fields;
    if (command.size() <= 1) return fields;
    std::string_view rest = command.substr(1);
    if (!rest.empty() && rest[0] == FS)
        rest.remove_prefix(1);
    else if (rest.empty())
        return fields;
    while (true) {
        std::size_t cut = rest.find(FS);
        fields.push_back(rest.substr(0, cut));
        if (cut == std::string_view::npos) break;
        rest.remove_prefix(cut + 1);
    }
    return fields;
}

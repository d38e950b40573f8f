// The fields of a command: the bytes after its opcode, split at the field separator FS.
#ifndef TALLYSIM_COMMAND_FIELDS_H
#define TALLYSIM_COMMAND_FIELDS_H

#include <string_view>
#include <vector>

// The fields of a command after its opcode, split at FS (a command without fields has none).
using CommandFields = std::vector<std::string_view>;

// Field `i` of a command, or the empty text when the command has fewer fields.
inline std::string_view Arg(const CommandFields& args, std::size_t i) {
    return i < args.size() ? args[i] : std::string_view();
}

// Splits the fields of a command (the bytes after its opcode) at FS.
CommandFields SplitCommandFields(std::string_view command);

#endif

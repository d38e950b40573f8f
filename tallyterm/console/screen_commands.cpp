#include "screen_commands.h"

#include <string>

namespace Console {

namespace {

constexpr char kEsc = '\x1b';

// Numeric parameters of a control sequence ("5;10"); a missing one is 0.
std::vector<unsigned int> Parameters(std::string_view text) {
    std::vector<unsigned int> values(1, 0);
    for (char c : text) {
        if (c == ';') {
            values.push_back(0);
        } else if (c >= '0' && c <= '9' && values.back() < 100000) {
            values.back() = values.back() * 10 + static_cast<unsigned int>(c - '0');
        }
    }
    return values;
}

// A parameter counted from 1, where 0 and a missing one mean 1.
unsigned int Position(const std::vector<unsigned int>& values, std::size_t index) {
    return index < values.size() && values[index] > 0 ? values[index] : 1;
}

}  // namespace

std::vector<ScreenCommand> SplitScreenCommands(std::string_view output) {
    std::vector<ScreenCommand> commands;
    std::size_t text_start = 0;
    std::size_t i = 0;
    auto end_text = [&](std::size_t end) {
        if (end > text_start) {
            commands.push_back({ScreenCommand::Text, output.substr(text_start, end - text_start)});
        }
    };
    while (i < output.size()) {
        if (output[i] != kEsc) {
            ++i;
            continue;
        }
        end_text(i);
        std::size_t j = i + 1;
        if (j < output.size() && output[j] == '[') {
            ++j;
            const std::size_t parameters_start = j;
            while (j < output.size() && output[j] >= 0x20 && output[j] <= 0x3F) ++j;
            if (j >= output.size()) {
                text_start = i = output.size();  // cut off
                break;
            }
            const auto values = Parameters(output.substr(parameters_start, j - parameters_start));
            switch (output[j]) {
                case 'H':
                case 'f':
                    commands.push_back(
                        {ScreenCommand::MoveTo, {}, Position(values, 0), Position(values, 1)});
                    break;
                case 'G':
                    commands.push_back({ScreenCommand::MoveToColumn, {}, 1, Position(values, 0)});
                    break;
                case 'J':
                    if (values[0] == 2) commands.push_back({ScreenCommand::ClearScreen, {}});
                    break;
                case 'K':
                    if (values[0] == 0) commands.push_back({ScreenCommand::ClearToEndOfLine, {}});
                    break;
                default:
                    break;  // a control this console does not carry out
            }
            ++j;
        } else if (j < output.size()) {
            ++j;  // a two-byte escape: dropped
        }
        text_start = i = j;
    }
    end_text(output.size());
    return commands;
}

}  // namespace Console

#include "history_file.h"

#include <cstdio>
#include <fstream>

#include "system.h"

namespace Console::History {

namespace {

constexpr std::size_t kMaxLine = 1023;

}  // namespace

std::vector<std::string> ReadHistoryFile(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        // Every CR before the line end goes (files written on other systems end lines with
        // CR LF): cutting only one would eat one more CR at every save and load.
        while (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() > kMaxLine) break;
        lines.push_back(line);
    }
    return lines;
}

void AppendHistoryFile(const std::string& path, const std::string& line) {
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out << line << '\n';
}

void RewriteHistoryFile(const std::string& path, const std::vector<std::string>& lines) {
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        for (const auto& line : lines) out << line << '\n';
        out.flush();
        if (!out) {
            std::remove(temporary.c_str());
            return;
        }
    }
    if (!System::RenameReplacing(temporary.c_str(), path.c_str())) std::remove(temporary.c_str());
}

}  // namespace Console::History

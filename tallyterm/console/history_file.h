// The optional history file of the line history: one line per entry, oldest first.
#ifndef TALLYTERM_CONSOLE_HISTORY_FILE_H
#define TALLYTERM_CONSOLE_HISTORY_FILE_H

#include <string>
#include <vector>

namespace Console::History {

// Lines of the file, oldest first; empty when it cannot be opened. A line longer than 1023
// characters ends the reading.
std::vector<std::string> ReadHistoryFile(const std::string& path);
// Appends one line; failures are ignored.
void AppendHistoryFile(const std::string& path, const std::string& line);
// Replaces the file with `lines` (oldest first) through a temporary file and a rename, so a
// failure never leaves half a history; failures are ignored.
void RewriteHistoryFile(const std::string& path, const std::vector<std::string>& lines);

}  // namespace Console::History

#endif

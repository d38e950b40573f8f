// The port list text of the settings ("21, 22, 80-90") read into the ports to probe.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hsweep {

// Reads the text character by character: digits build a number, "-" after a number makes it
// the start of a range, any other character after a number ends it. A single number is added
// as typed (leading zeros kept) unless the same text is listed already; a range a-b (swapped
// when a > b) adds each value as plain decimal unless a listed entry has that value. A number
// that does not fit in 32 bits is dropped, and a range adds at most 65536 values (beyond that
// they would repeat ports modulo 65536). The whole list holds at most kMaxPortEntries entries:
// reading stops there (PortListProblem tells the user).
std::vector<std::string> ParsePortList(const std::string& text);

// The same list in runs, in list order: an entry typed singly (Text as typed), or a run of
// Count consecutive values that a range added (Text empty; their entries are the plain
// decimal values First, First + 1, ...). A range may give several runs when listed values
// split it. Cheap whatever the list's length.
struct TPortRun {
    uint64_t First = 0;
    uint64_t Count = 0;
    std::string Text;
};
std::vector<TPortRun> ParsePortRuns(const std::string& text);

// No port list holds more entries than a full port range has ports.
inline constexpr size_t kMaxPortEntries = 65536;

// "" when the text makes a usable port list, else a message for the user saying why not (it
// would hold more than kMaxPortEntries entries). The options dialog and hsweep-cli refuse such
// a text with this message.
std::string PortListProblem(const std::string& text);

// The port a list entry denotes: its decimal value modulo 65536 ("65557" -> 21).
uint16_t PortNumber(const std::string& entry);

}  // namespace hsweep

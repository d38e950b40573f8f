// Field splitter over std::string. `separator` is a set of single characters; runs of them
// count as one. `maxfields` 0 means no limit; the last permitted field holds the rest of the
// string (inner separators kept, trailing ones dropped). Shares no state.
#ifndef TALLYTERM_SSPLIT_H
#define TALLYTERM_SSPLIT_H

#include <string>
#include <vector>

// Space, TAB, FF, CR, LF: the usual word separators.
extern const std::string split_space;

std::vector<std::string> ssplit(const std::string& s, unsigned int maxfields,
                                const std::string& separator);
std::vector<std::string> ssplit(const std::string& s, const std::string& separator,
                                unsigned int maxfields = 0);

#endif

// One argument of a Windows command line. A Windows program gets its arguments as one string,
// which the C runtime of the program splits again; the quoting here makes it read the argument
// back unchanged.
#pragma once

#include <string>

namespace tally {

// `argument` quoted for the C runtime's splitter: blanks, tabs and quotes stay inside it, and
// backslashes are doubled only where they stand before a quote, the end included. An argument
// that needs no quotes (not empty, no blank, tab or quote) is returned as it is.
std::string CommandLineArgument(const std::string& argument);

}  // namespace tally

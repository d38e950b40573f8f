// The folders the scanner keeps its settings in, as the system names them.
#pragma once

#include <string>

namespace hsweep {

// The per-user configuration folder, without a trailing separator: $XDG_CONFIG_HOME, else
// ~/.config on Linux; the user's application data folder on Windows. "" when none is known.
std::string UserConfigFolder();

// The folder of the running program's file, without a trailing separator; the working folder
// when the system does not say.
std::string ProgramFolder();

}  // namespace hsweep

// The system's own text for a Windows error code, for messages to the user. Windows platform
// files only.
#pragma once

#include <windows.h>

#include <string>

namespace hsweep {

// The text without its closing period and line break; "system error N" when there is none.
std::string SystemMessage(DWORD error);

}  // namespace hsweep

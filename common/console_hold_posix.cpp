#include "console_hold.h"

namespace tally {

// A terminal outlives the programs started in it.
void HoldOwnConsoleAtExit() {}

}  // namespace tally

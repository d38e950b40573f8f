// setenv and unsetenv for the portable suites built as Windows programs, which set PATH the
// POSIX way; the C runtime of Windows has _putenv_s instead (an empty value removes the
// variable). Forced into those suites by the build.
#ifndef TESTS_WIN32_TALLYTERM_POSIX_SETENV_H
#define TESTS_WIN32_TALLYTERM_POSIX_SETENV_H

#include <stdlib.h>

inline int setenv(const char* name, const char* value, int /*overwrite*/) {
    return _putenv_s(name, value) == 0 ? 0 : -1;
}

inline int unsetenv(const char* name) {
    return _putenv_s(name, "") == 0 ? 0 : -1;
}

#endif

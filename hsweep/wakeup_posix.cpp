#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "wakeup.h"

namespace hsweep {

TWakeup::TWakeup() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot make the wake-up pipe");
    }
    read_ = ends[0];
    write_ = ends[1];
}

TWakeup::~TWakeup() {
    close(read_);
    close(write_);
}

void TWakeup::Signal() {
    const char byte = 1;
    // A full pipe already holds a wake-up: nothing is lost when this write fails.
    [[maybe_unused]] const auto written = write(write_, &byte, 1);
}

void TWakeup::Clear() {
    char bytes[64];
    while (read(read_, bytes, sizeof bytes) > 0) {
    }
}

}  // namespace hsweep

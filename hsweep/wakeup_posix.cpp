#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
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

void TWakeup::Signal() const {
    const char byte = 1;
    // A full pipe already holds a wake-up: nothing is lost when this write fails.
    [[maybe_unused]] const auto written = write(write_, &byte, 1);
}

void TWakeup::Clear() {
    char bytes[64];
    while (read(read_, bytes, sizeof bytes) > 0) {
    }
}

bool TWakeup::WaitUntil(std::chrono::steady_clock::time_point deadline) const {
    for (;;) {
        const auto left = deadline - std::chrono::steady_clock::now();
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
        const timespec wait{static_cast<time_t>(ns > 0 ? ns / 1'000'000'000 : 0),
                            static_cast<long>(ns > 0 ? ns % 1'000'000'000 : 0)};
        pollfd watch{read_, POLLIN, 0};
        const int ready = ppoll(&watch, 1, &wait, nullptr);
        if (ready > 0) return true;
        if (ns <= 0 || (ready < 0 && errno != EINTR)) return false;
    }
}

}  // namespace hsweep

#include "net/fd_wait_posix.h"

#include <poll.h>

#include <cerrno>
#include <ctime>

namespace hsweep::net {

int WaitForEvents(int fd, short events, const Deadline& deadline, int wake) {
    for (;;) {
        const int64_t left = deadline.RemainingNs();
        // A negative descriptor is skipped by poll.
        pollfd watch[2] = {{fd, events, 0}, {wake, POLLIN, 0}};
        // ppoll takes the wait to the nanosecond: a sweep of silent hosts is a chain of such
        // waits, and rounding each up to whole milliseconds would add up.
        const timespec wait{static_cast<time_t>(left / 1'000'000'000),
                            static_cast<long>(left % 1'000'000'000)};
        const int ready = ppoll(watch, 2, &wait, nullptr);
        if (ready > 0 && watch[1].revents != 0) return 0;
        if (ready > 0) return watch[0].revents;
        if (ready == 0 && left == 0) return 0;
        if (ready < 0 && errno != EINTR) return -1;
    }
}

}  // namespace hsweep::net

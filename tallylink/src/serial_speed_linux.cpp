// Line speeds through termios2. The kernel's headers define their own termios, which cannot
// share a file with <termios.h>, so the speed lives in a file of its own.
#include <asm/termbits.h>
#include <sys/ioctl.h>

#include <cerrno>
#include <cstdlib>

#include "serial_speed.h"

namespace {

struct SpeedCode {
    long rate;
    unsigned code;
};

constexpr SpeedCode kFixedRates[] = {
    {50, B50},       {75, B75},         {110, B110},       {134, B134},       {150, B150},
    {200, B200},     {300, B300},       {600, B600},       {1200, B1200},     {1800, B1800},
    {2400, B2400},   {4800, B4800},     {9600, B9600},     {19200, B19200},   {38400, B38400},
    {57600, B57600}, {115200, B115200}, {230400, B230400}, {460800, B460800}, {921600, B921600},
};

// The code of a rate of the fixed table, or BOTHER (the rate goes as a number).
unsigned CodeOf(long rate) {
    for (const SpeedCode& speed : kFixedRates)
        if (speed.rate == rate) return speed.code;
    return BOTHER;
}

int Control(int fd, unsigned long request, termios2* line) {
    int rc;
    do {
        rc = ioctl(fd, request, line);
    } while (rc != 0 && errno == EINTR);
    return rc;
}

bool CloseEnough(unsigned actual, long wanted) {
    return std::labs(static_cast<long>(actual) - wanted) * 100 <= wanted * 3;
}

}  // namespace

SpeedResult SetLineSpeed(int fd, long baud) {
    termios2 old_line{};
    if (Control(fd, TCGETS2, &old_line) != 0) return SpeedResult::kReadFailed;
    if (baud <= 0 || baud > kHighestLineSpeed) return SpeedResult::kRefused;
    termios2 line = old_line;
    const unsigned code = CodeOf(baud);
    line.c_cflag &= ~(CBAUD | (CBAUD << IBSHIFT));
    line.c_cflag |= code | (code << IBSHIFT);
    line.c_ispeed = line.c_ospeed = static_cast<unsigned>(baud);
    termios2 applied{};
    if (Control(fd, TCSETS2, &line) == 0 && Control(fd, TCGETS2, &applied) == 0 &&
        CloseEnough(applied.c_ospeed, baud) && CloseEnough(applied.c_ispeed, baud)) {
        return SpeedResult::kOk;
    }
    Control(fd, TCSETS2, &old_line);
    return SpeedResult::kRefused;
}

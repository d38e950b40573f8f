// termios2 lives in the kernel's headers, which cannot share a file with <termios.h>.
#include "line_speed_probe.h"

#include <asm/termbits.h>
#include <sys/ioctl.h>

unsigned SpeedSeenOnTheLine(int fd) {
    termios2 line{};
    return ioctl(fd, TCGETS2, &line) == 0 ? line.c_ospeed : 0;
}

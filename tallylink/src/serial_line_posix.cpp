// termios mapping of the serial line settings.
#include <sys/ioctl.h>
#include <termios.h>

#include "serial_line.h"
#include "serial_speed.h"

namespace {

struct SpeedCode {
    long rate;
    speed_t code;
};

constexpr SpeedCode kSpeeds[] = {
    {50, B50},       {75, B75},         {110, B110},       {134, B134},       {150, B150},
    {200, B200},     {300, B300},       {600, B600},       {1200, B1200},     {1800, B1800},
    {2400, B2400},   {4800, B4800},     {9600, B9600},     {19200, B19200},   {38400, B38400},
    {57600, B57600}, {115200, B115200}, {230400, B230400}, {460800, B460800}, {921600, B921600},
};

bool SpeedCodeOf(long rate, speed_t* code) {
    for (const SpeedCode& speed : kSpeeds) {
        if (speed.rate == rate) {
            *code = speed.code;
            return true;
        }
    }
    return false;
}

void MakeRawEightNoneOne(termios* line) {
    // Input: keep every byte as received (no CR/NL mapping, no stripping, no break or parity
    // replacement, NULs kept) and no XON/XOFF in either direction. Parity checking stays on
    // as configured, which with parity off never fires.
    line->c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF |
                       IXANY | IGNPAR);
    line->c_iflag |= INPCK;
    line->c_oflag &= ~OPOST;
    line->c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    // 8 data bits, no parity, 1 stop bit, no RTS/CTS; the modem lines are not watched (the
    // line neither waits for nor hangs up on DSR/DCD).
    line->c_cflag &= ~(CSIZE | PARENB | CSTOPB | CRTSCTS);
    line->c_cflag |= CS8 | CREAD | CLOCAL;
    // Reads never block on the descriptor (it is non-blocking); VMIN 1 makes an empty read
    // report "try again" rather than 0, so that 0 always means the device hung up.
    line->c_cc[VMIN] = 1;
    line->c_cc[VTIME] = 0;
}

// DTR and RTS are held low, as a port whose DTR and RTS control is disabled has them. Devices
// without modem lines (pseudo-terminals) refuse the request, which is harmless.
void DropModemLines(int fd) {
    int lines = TIOCM_DTR | TIOCM_RTS;
    (void)ioctl(fd, TIOCMBIC, &lines);
}

// tcsetattr succeeds when any part of the request was applied, so the speed is read back.
bool WriteSettings(int fd, const termios& wanted, speed_t code) {
    if (tcsetattr(fd, TCSANOW, &wanted) != 0) return false;
    termios applied;
    return tcgetattr(fd, &applied) == 0 && cfgetospeed(&applied) == code &&
           cfgetispeed(&applied) == code;
}

}  // namespace

LineResult ApplyLineSettings(int fd, long baud) {
    termios line;
    if (tcgetattr(fd, &line) != 0) return LineResult::kReadFailed;
    speed_t code;
    if (!SpeedCodeOf(baud, &code)) return LineResult::kWriteFailed;
    MakeRawEightNoneOne(&line);
    if (cfsetispeed(&line, code) != 0 || cfsetospeed(&line, code) != 0) {
        return LineResult::kWriteFailed;
    }
    if (!WriteSettings(fd, line, code)) return LineResult::kWriteFailed;
    DropModemLines(fd);
    return LineResult::kOk;
}

LineResult ChangeLineSpeed(int fd, long baud) {
    switch (SetLineSpeed(fd, baud)) {
        case SpeedResult::kOk:
            return LineResult::kOk;
        case SpeedResult::kReadFailed:
            return LineResult::kReadFailed;
        case SpeedResult::kRefused:
            break;
    }
    return LineResult::kRefused;
}

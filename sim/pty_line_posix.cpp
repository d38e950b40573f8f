// Pseudo-terminal pair management for the stand-in printer.
#include "pty_line.h"

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

struct SpeedCode {
    long rate;
    speed_t code;
};

constexpr SpeedCode kSpeeds[] = {
    {300, B300},       {600, B600},       {1200, B1200},     {2400, B2400},   {4800, B4800},
    {9600, B9600},     {19200, B19200},   {38400, B38400},   {57600, B57600}, {115200, B115200},
    {230400, B230400}, {460800, B460800}, {921600, B921600},
};

std::string SystemMessage(const char* what) {
    return std::string(what) + ": " + strerror(errno);
}

// Links `target` at `path` in one step (a link to a temporary name, then a rename), so that a
// client never sees the path half made or pointing at a stale device.
bool LinkAtomically(const std::string& target, const std::string& path, std::string* error) {
    const std::string temporary = path + ".new";
    unlink(temporary.c_str());
    if (symlink(target.c_str(), temporary.c_str()) != 0) {
        *error = SystemMessage(("cannot link " + path).c_str());
        return false;
    }
    if (rename(temporary.c_str(), path.c_str()) != 0) {
        *error = SystemMessage(("cannot link " + path).c_str());
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace

bool PtySpeedCode(long baud, unsigned* code) {
    for (const SpeedCode& speed : kSpeeds) {
        if (speed.rate == baud) {
            *code = speed.code;
            return true;
        }
    }
    return false;
}

PtyLine::PtyLine(std::string link_path, long baud)
    : link_path_(std::move(link_path)), baud_(baud) {}

PtyLine::~PtyLine() {
    HangUp();
}

bool PtyLine::Connect(std::string* error) {
    if (Connected()) return true;
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (master < 0) {
        *error = SystemMessage("cannot create a pseudo-terminal");
        return false;
    }
    char slave_name[128];
    if (grantpt(master) != 0 || unlockpt(master) != 0 ||
        ptsname_r(master, slave_name, sizeof slave_name) != 0) {
        *error = SystemMessage("cannot prepare the pseudo-terminal");
        close(master);
        return false;
    }
    const int slave = open(slave_name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (slave < 0) {
        *error = SystemMessage("cannot open the pseudo-terminal");
        close(master);
        return false;
    }
    // Until a client configures it, the line is raw, so nothing the client sends is echoed.
    termios line;
    if (tcgetattr(slave, &line) == 0) {
        cfmakeraw(&line);
        tcsetattr(slave, TCSANOW, &line);
    }
    if (!LinkAtomically(slave_name, link_path_, error)) {
        close(slave);
        close(master);
        return false;
    }
    master_ = master;
    own_slave_ = slave;
    return true;
}

void PtyLine::HangUp() {
    if (!Connected()) return;
    // The link goes first: the pseudo-terminal number is free for reuse once the master is
    // closed, and the path must never lead to someone else's terminal.
    unlink(link_path_.c_str());
    close(own_slave_);
    close(master_);
    own_slave_ = -1;
    master_ = -1;
}

bool PtyLine::AtPrinterSpeed() const {
    if (!Connected()) return false;
    if (baud_ == 0) return true;
    unsigned wanted;
    termios line;
    if (!PtySpeedCode(baud_, &wanted) || tcgetattr(master_, &line) != 0) {
        return false;
    }
    return cfgetispeed(&line) == wanted && cfgetospeed(&line) == wanted;
}

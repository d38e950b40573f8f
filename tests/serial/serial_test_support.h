// Real parts for the serial tests: a temporary folder, a pseudo-terminal pair owned by the
// test, the stand-in printer tallysim on a pseudo-terminal, and the library's log.
#ifndef TESTS_SERIAL_SUPPORT_H
#define TESTS_SERIAL_SUPPORT_H

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tallylink.h"

extern "C" char** environ;

namespace serial_test {

using Clock = std::chrono::steady_clock;

inline long long MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// A folder made with mkdtemp, removed with its contents at the end.
class TempDir {
  public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tally-serial-XXXXXX");
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

// A pseudo-terminal pair held by the test: the library opens the slave, the test plays the
// other end on the master.
class PtyPair {
  public:
    PtyPair() {
        master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return;
        char name[128];
        if (ptsname_r(master_, name, sizeof name) == 0) slave_name_ = name;
        // Opened once here so that the master never reports a hang-up between the library's
        // opens; closed by the destructor.
        keep_open_ = open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    }
    ~PtyPair() {
        if (keep_open_ >= 0) close(keep_open_);
        if (master_ >= 0) close(master_);
    }
    int master() const { return master_; }
    const std::string& slave_name() const { return slave_name_; }

    void Write(const std::string& bytes) const {
        (void)!write(master_, bytes.data(), bytes.size());
    }
    // Reads what the library wrote, waiting up to `ms` for the first byte.
    std::string Read(int ms) const {
        std::string got;
        char buffer[256];
        for (int waited = 0; waited <= ms; waited += 10) {
            int waiting = 0;
            ioctl(master_, FIONREAD, &waiting);
            if (waiting > 0) {
                const ssize_t n = read(master_, buffer, sizeof buffer);
                if (n > 0) got.append(buffer, static_cast<size_t>(n));
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return got;
    }
    termios LineSettings() const {
        termios line{};
        tcgetattr(master_, &line);
        return line;
    }

  private:
    int master_ = -1;
    int keep_open_ = -1;
    std::string slave_name_;
};

inline bool WaitForPath(const std::string& path, int ms) {
    for (int waited = 0; waited <= ms; waited += 10) {
        if (access(path.c_str(), F_OK) == 0) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

inline bool WaitForPathGone(const std::string& path, int ms) {
    for (int waited = 0; waited <= ms; waited += 10) {
        struct stat entry;
        if (lstat(path.c_str(), &entry) != 0) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// tallysim on a pseudo-terminal linked at `link`, as a child process.
class TallySim {
  public:
    TallySim(const std::string& link, long baud, std::vector<std::string> extra = {})
        : link_(link) {
        std::vector<std::string> args = {TALLY_BUILD_DIR "/bin/tallysim", "--pty", link, "--baud",
                                         std::to_string(baud)};
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), environ) != 0) pid_ = -1;
        ready_ = pid_ > 0 && WaitForPath(link_, 5000);
    }
    ~TallySim() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        int status;
        waitpid(pid_, &status, 0);
    }
    bool ready() const { return ready_; }
    // Unplugs the line: the path disappears and the library's descriptor hangs up.
    bool HangUp() const { return kill(pid_, SIGUSR1) == 0 && WaitForPathGone(link_, 5000); }
    // Plugs it in again on the same path.
    bool Return() const { return kill(pid_, SIGUSR2) == 0 && WaitForPath(link_, 5000); }

  private:
    std::string link_;
    pid_t pid_ = -1;
    bool ready_ = false;
};

// The library's diagnostic log in a file of the test's folder.
class LibraryLog {
  public:
    explicit LibraryLog(const TempDir& dir) : path_(dir / "tallylink.log") {
        SetFileLog(path_.c_str());
    }
    ~LibraryLog() { SetFileLog(""); }
    std::string Text() const {
        std::ifstream in(path_, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    bool Contains(const std::string& line) const { return Text().find(line) != std::string::npos; }
    size_t Count(const std::string& line) const {
        const std::string text = Text();
        size_t count = 0;
        for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) {
            ++count;
        }
        return count;
    }

  private:
    std::string path_;
};

}  // namespace serial_test

#endif

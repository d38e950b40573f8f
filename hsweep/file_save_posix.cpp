// Saving a file of the scanner on a POSIX system. A regular file is replaced as a whole through
// a temporary file in its folder and a rename, so a failed save leaves the old contents; a
// character device or a pipe is written into directly (a rename would put a plain file in its
// place); anything else is refused. A symbolic link is followed on purpose: the file it names
// is saved and the link stays a link.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

#include "ini_file.h"

namespace hsweep {
namespace {

[[noreturn]] void Fail(const std::string& path, const std::string& why) {
    throw EFileError("Cannot write " + path + ": " + why);
}

[[noreturn]] void FailWithSystemError(const std::string& path, int error) {
    Fail(path, std::strerror(error));
}

// Closes the descriptor it holds when it goes.
class TDescriptor {
  public:
    explicit TDescriptor(int fd) : fd_(fd) {}
    ~TDescriptor() {
        if (fd_ >= 0) close(fd_);
    }
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;
    int Get() const { return fd_; }
    // Closes now; 0, or the error of close (some file systems report a failed write there).
    int Close() {
        const int result = close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

  private:
    int fd_;
};

// 0, or the error of the first write that failed.
int WriteAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        done += static_cast<size_t>(n);
    }
    return 0;
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string RandomSuffix() {
    std::random_device random;
    char text[24];
    std::snprintf(text, sizeof text, "%08x%08x", random(), random());
    return text;
}

// A device or a pipe gets the bytes as they are. A pipe that no program reads would hold the
// save forever: it is refused instead.
void WriteIntoDevice(const std::string& path, const struct stat& seen, const std::string& data) {
    const int fd = open(path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 && errno == ENXIO && S_ISFIFO(seen.st_mode)) {
        Fail(path, "it is a named pipe, and no program reads from it");
    }
    if (fd < 0) FailWithSystemError(path, errno);
    TDescriptor device(fd);
    // The name may have been pointed elsewhere since it was looked at: only what was seen is
    // written into, never a regular file that took its place without its rename.
    struct stat opened {};
    if (fstat(fd, &opened) != 0 || opened.st_dev != seen.st_dev || opened.st_ino != seen.st_ino) {
        Fail(path, "it was replaced while being saved; try again");
    }
    const int flags = fcntl(fd, F_GETFL);
    if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    if (const int error = WriteAll(fd, data); error != 0) FailWithSystemError(path, error);
    if (const int error = device.Close(); error != 0) FailWithSystemError(path, error);
}

// Writes a new file beside target and renames it over target. An existing file keeps its
// permissions (mode); a new one gets the usual ones for the user's umask.
void ReplaceRegularFile(const std::string& path, const std::string& target,
                        const struct stat* existing, const std::string& data) {
    const std::string folder = FolderOf(target);
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        temporary = folder + "/.hsweep-" + RandomSuffix() + ".tmp";
        fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || attempt == 100)) FailWithSystemError(path, errno);
    }
    TDescriptor file(fd);
    int error = 0;
    if (existing && fchmod(fd, existing->st_mode & 07777) != 0) error = errno;
    if (error == 0) error = WriteAll(fd, data);
    if (error == 0 && fsync(fd) != 0) error = errno;
    if (error == 0) error = file.Close();
    if (error == 0 && rename(temporary.c_str(), target.c_str()) != 0) error = errno;
    if (error != 0) {
        unlink(temporary.c_str());
        FailWithSystemError(path, error);
    }
}

}  // namespace

void WriteWholeFile(const std::string& path, const std::string& data) {
    struct stat link {};
    if (lstat(path.c_str(), &link) != 0) {
        if (errno != ENOENT) FailWithSystemError(path, errno);
        ReplaceRegularFile(path, path, nullptr, data);
        return;
    }
    struct stat seen = link;
    std::string target = path;
    if (S_ISLNK(link.st_mode)) {
        if (stat(path.c_str(), &seen) != 0) {
            if (errno == ENOENT) Fail(path, "it is a symbolic link to a file that does not exist");
            FailWithSystemError(path, errno);
        }
        char* resolved = realpath(path.c_str(), nullptr);
        if (!resolved) FailWithSystemError(path, errno);
        target = resolved;
        std::free(resolved);
    }
    if (S_ISREG(seen.st_mode)) {
        ReplaceRegularFile(path, target, &seen, data);
    } else if (S_ISCHR(seen.st_mode) || S_ISFIFO(seen.st_mode)) {
        WriteIntoDevice(path, seen, data);
    } else if (S_ISDIR(seen.st_mode)) {
        Fail(path, "it is a folder");
    } else {
        Fail(path, "it is neither a file nor a character device nor a pipe");
    }
}

}  // namespace hsweep

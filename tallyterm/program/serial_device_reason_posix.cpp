#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "serial_device_reason.h"

std::string ComDeviceName(int port) {
    const std::string variable = "TALLYLINK_COM" + std::to_string(port);
    const char* bound = std::getenv(variable.c_str());
    if (bound != nullptr && *bound != '\0') return bound;
    return "/dev/ttyS" + std::to_string(port - 1);
}

namespace {

std::string PermissionDenied(const struct stat& device) {
    std::string reason = "permiso denegado";
    const struct group* owner = getgrgid(device.st_gid);
    if (owner != nullptr && device.st_gid != 0) {
        const std::string name = owner->gr_name;
        reason += "; el dispositivo pertenece al grupo \"" + name +
                  "\": agregue su usuario a ese grupo (sudo usermod -aG " + name +
                  " $USER) y vuelva a iniciar la sesión";
    }
    return reason;
}

std::string SystemReason(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return "el dispositivo no existe; revise el nombre y que el adaptador esté conectado";
        case ENXIO:
        case ENODEV:
            return "no hay ningún puerto detrás de ese dispositivo";
        case EBUSY:
        case EWOULDBLOCK:
            return "el dispositivo está en uso por otro programa";
        case EISDIR:
        case ENOTTY:
            return "no es un puerto serie";
        default:
            return std::string("error del sistema ") + std::to_string(error) + " (" +
                   std::strerror(error) + ")";
    }
}

}  // namespace

std::string SerialDeviceProblem(const std::string& path) {
    struct stat device {};
    if (stat(path.c_str(), &device) != 0) return SystemReason(errno);
    if (S_ISDIR(device.st_mode)) return SystemReason(EISDIR);
    const int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == EACCES || error == EPERM) return PermissionDenied(device);
        return SystemReason(error);
    }
    std::string reason;
    if (!isatty(fd)) {
        reason = SystemReason(ENOTTY);
    } else if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        reason = SystemReason(errno);
    }
    close(fd);
    return reason;
}

// COM number to device path: explicit bindings first, then the environment, then the system's
// own name of the n-th serial port (the platform file's DefaultComDevicePath).
#include <array>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#include "com_device.h"
#include "tallylink.h"

namespace {

constexpr size_t kMaxPathLength = 4096;

// Bindings made with SetComDevice; callers on any thread may read or change them.
struct Bindings {
    std::mutex lock;
    std::array<std::string, TALLY_PORT_COUNT> path;
};

Bindings& Bound() {
    static Bindings bindings;
    return bindings;
}

bool PortInRange(int port) {
    return port >= 1 && port <= TALLY_PORT_COUNT;
}

}  // namespace

extern "C" TALLY_API int TALLY_CALL SetComDevice(int port, const char* path) {
    if (!PortInRange(port)) return -1;
    if (path != nullptr && strnlen(path, kMaxPathLength) >= kMaxPathLength) return -1;
    Bindings& bindings = Bound();
    std::lock_guard guard(bindings.lock);
    bindings.path[port - 1] = path == nullptr ? "" : path;
    return 0;
}

std::string ComDevicePath(int port) {
    if (!PortInRange(port)) return {};
    {
        Bindings& bindings = Bound();
        std::lock_guard guard(bindings.lock);
        if (!bindings.path[port - 1].empty()) return bindings.path[port - 1];
    }
    const std::string variable = "TALLYLINK_COM" + std::to_string(port);
    const char* from_environment = std::getenv(variable.c_str());
    if (from_environment != nullptr && *from_environment != '\0') return from_environment;
    return DefaultComDevicePath(port);
}

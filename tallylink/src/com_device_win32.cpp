// COM number to device path on Windows: an explicit binding (SetComDevice), else the
// environment variable TALLYLINK_COM<n>, else the system's device name \\.\COM<n>.
#include <array>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#include "com_device.h"
#include "tallylink.h"

namespace {

constexpr size_t kMaxPathLength = 4096;

struct DeviceTable {
    std::mutex lock;
    std::array<std::string, TALLY_PORT_COUNT> bound;
};

DeviceTable& Table() {
    static DeviceTable table;
    return table;
}

bool PortInRange(int port) {
    return port >= 1 && port <= TALLY_PORT_COUNT;
}

}  // namespace

extern "C" TALLY_API int TALLY_CALL SetComDevice(int port, const char* path) {
    if (!PortInRange(port)) return -1;
    if (path != nullptr && strnlen(path, kMaxPathLength) >= kMaxPathLength) return -1;
    DeviceTable& table = Table();
    std::lock_guard guard(table.lock);
    table.bound[port - 1] = path == nullptr ? "" : path;
    return 0;
}

std::string ComDevicePath(int port) {
    if (!PortInRange(port)) return {};
    DeviceTable& table = Table();
    std::lock_guard guard(table.lock);
    if (!table.bound[port - 1].empty()) return table.bound[port - 1];
    const std::string variable = "TALLYLINK_COM" + std::to_string(port);
    const char* from_environment = std::getenv(variable.c_str());
    if (from_environment != nullptr && *from_environment != '\0') return from_environment;
    return "\\\\.\\COM" + std::to_string(port);
}

// Windows has no device or sysfs tree to move; the gadget lookup asks the configuration
// manager.
void SetSystemRoots(const char*, const char*) {}
std::string SysfsRoot() {
    return {};
}
std::string DevRoot() {
    return {};
}

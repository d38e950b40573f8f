// COM number to device path: explicit bindings first, then the environment, then the
// conventional name of the n-th serial port.
#include <array>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#include "com_device.h"
#include "tallylink.h"

namespace {

constexpr size_t kMaxPathLength = 4096;

// Bindings made with SetComDevice and the two roots; callers on any thread may read or change
// them, so one mutex guards the lot.
struct DeviceTable {
    std::mutex lock;
    std::array<std::string, TALLY_PORT_COUNT> bound;
    std::string sysfs_root = "/sys";
    std::string dev_root = "/dev";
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
    return table.dev_root + "/ttyS" + std::to_string(port - 1);
}

void SetSystemRoots(const char* sysfs_root, const char* dev_root) {
    DeviceTable& table = Table();
    std::lock_guard guard(table.lock);
    table.sysfs_root = sysfs_root != nullptr && *sysfs_root != '\0' ? sysfs_root : "/sys";
    table.dev_root = dev_root != nullptr && *dev_root != '\0' ? dev_root : "/dev";
}

std::string SysfsRoot() {
    DeviceTable& table = Table();
    std::lock_guard guard(table.lock);
    return table.sysfs_root;
}

std::string DevRoot() {
    DeviceTable& table = Table();
    std::lock_guard guard(table.lock);
    return table.dev_root;
}

// The conventional name of the n-th serial port, under a device root that tests may move.
#include <mutex>
#include <string>

#include "com_device.h"

namespace {

// The two roots; callers on any thread may read or change them.
struct SystemRoots {
    std::mutex lock;
    std::string sysfs = "/sys";
    std::string dev = "/dev";
};

SystemRoots& Roots() {
    static SystemRoots roots;
    return roots;
}

}  // namespace

std::string DefaultComDevicePath(int port) {
    return DevRoot() + "/ttyS" + std::to_string(port - 1);
}

void SetSystemRoots(const char* sysfs_root, const char* dev_root) {
    SystemRoots& roots = Roots();
    std::lock_guard guard(roots.lock);
    roots.sysfs = sysfs_root != nullptr && *sysfs_root != '\0' ? sysfs_root : "/sys";
    roots.dev = dev_root != nullptr && *dev_root != '\0' ? dev_root : "/dev";
}

std::string SysfsRoot() {
    SystemRoots& roots = Roots();
    std::lock_guard guard(roots.lock);
    return roots.sysfs;
}

std::string DevRoot() {
    SystemRoots& roots = Roots();
    std::lock_guard guard(roots.lock);
    return roots.dev;
}

// USB serial gadget on Linux: a tty is the gadget when its nearest USB device ancestor in sysfs
// carries vendor 0525h and product A4A7h; restarting it means de-authorising and re-authorising
// that USB device, which makes the kernel drop and enumerate it again.
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

#include "com_device.h"
#include "gadget.h"

namespace {

constexpr const char* kGadgetVendor = "0525";
constexpr const char* kGadgetProduct = "a4a7";
// How long a restarted gadget may take to show its device node again.
constexpr auto kReappearLimit = std::chrono::seconds(2);
constexpr auto kReappearPoll = std::chrono::milliseconds(50);

std::optional<std::string> ReadSmallFile(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    char text[64];
    const ssize_t n = read(fd, text, sizeof text);
    close(fd);
    if (n < 0) return std::nullopt;
    std::string value(text, static_cast<size_t>(n));
    while (!value.empty() && (value.back() == '\n' || value.back() == ' ')) value.pop_back();
    for (char& c : value) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    return value;
}

bool WriteSmallFile(const std::string& path, const char* text) {
    const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const size_t length = strlen(text);
    const bool written = write(fd, text, length) == static_cast<ssize_t>(length);
    return close(fd) == 0 && written;
}

std::optional<std::string> RealPath(const std::string& path) {
    char resolved[PATH_MAX];
    if (realpath(path.c_str(), resolved) == nullptr) return std::nullopt;
    return std::string(resolved);
}

std::string BaseName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string DirName(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The kernel's name of the tty behind a device path. The path may be a chain of links (for
// example a by-id name pointing at ttyACM0); the first name along the chain that sysfs knows as
// a tty is the one, so that stable aliases resolve to the real port.
std::optional<std::string> TtyNameOf(std::string path, const std::string& sysfs) {
    for (int hop = 0; hop < 16; ++hop) {
        const std::string name = BaseName(path);
        struct stat entry;
        if (!name.empty() && lstat((sysfs + "/class/tty/" + name).c_str(), &entry) == 0) {
            return name;
        }
        char target[PATH_MAX];
        const ssize_t n = readlink(path.c_str(), target, sizeof target - 1);
        if (n < 0) return std::nullopt;
        target[n] = '\0';
        path = target[0] == '/' ? std::string(target) : DirName(path) + "/" + target;
    }
    return std::nullopt;
}

// The sysfs folder of the USB device that the tty hangs under, when it hangs under one: the
// nearest ancestor folder holding idVendor and idProduct.
std::optional<std::string> UsbDeviceOf(const std::string& tty, const std::string& sysfs) {
    const auto top = RealPath(sysfs);
    auto folder = RealPath(sysfs + "/class/tty/" + tty);
    if (!top || !folder) return std::nullopt;
    for (std::string dir = DirName(*folder); dir.size() > top->size(); dir = DirName(dir)) {
        if (access((dir + "/idVendor").c_str(), F_OK) == 0 &&
            access((dir + "/idProduct").c_str(), F_OK) == 0) {
            return dir;
        }
    }
    return std::nullopt;
}

bool IsGadgetIdentity(const std::string& usb_device) {
    return ReadSmallFile(usb_device + "/idVendor") == kGadgetVendor &&
           ReadSmallFile(usb_device + "/idProduct") == kGadgetProduct;
}

// The gadget's USB device folder when COM `port` resolves to a tty under the gadget.
std::optional<std::string> FindGadgetDevice(unsigned int port) {
    if (port < 1 || port > 1024) return std::nullopt;
    const std::string path = ComDevicePath(static_cast<int>(port));
    const std::string sysfs = SysfsRoot();
    const auto tty = TtyNameOf(path, sysfs);
    if (!tty) return std::nullopt;
    const auto usb_device = UsbDeviceOf(*tty, sysfs);
    if (!usb_device || !IsGadgetIdentity(*usb_device)) return std::nullopt;
    return usb_device;
}

void WaitForDeviceNode(const std::string& path) {
    const auto give_up = std::chrono::steady_clock::now() + kReappearLimit;
    while (access(path.c_str(), F_OK) != 0 && std::chrono::steady_clock::now() < give_up) {
        std::this_thread::sleep_for(kReappearPoll);
    }
}

}  // namespace

namespace GadgetTools {

bool IsGadgetSerialPort(unsigned int port) {
    return FindGadgetDevice(port).has_value();
}

bool ResetGadgetSerialPort(unsigned int port) {
    const auto usb_device = FindGadgetDevice(port);
    if (!usb_device) return false;
    const std::string authorized = *usb_device + "/authorized";
    if (!WriteSmallFile(authorized, "0")) return false;
    const bool restarted = WriteSmallFile(authorized, "1");
    if (restarted) WaitForDeviceNode(ComDevicePath(static_cast<int>(port)));
    return restarted;
}

}  // namespace GadgetTools

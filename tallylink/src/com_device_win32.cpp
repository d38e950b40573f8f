// The system's device name of COM n: \\.\COM<n>.
#include <string>

#include "com_device.h"

std::string DefaultComDevicePath(int port) {
    return "\\\\.\\COM" + std::to_string(port);
}

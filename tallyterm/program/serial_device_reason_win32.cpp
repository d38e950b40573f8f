#include <windows.h>

#include <string>

#include "serial_device_reason.h"

std::string ComDeviceName(int port) {
    return "COM" + std::to_string(port);
}

namespace {

// COM10 and above open only through the device namespace; a name that already is a path is
// taken as it stands.
std::string OpenableName(const std::string& name) {
    if (name.find('\\') != std::string::npos || name.find('/') != std::string::npos) return name;
    return "\\\\.\\" + name;
}

std::string SystemReason(DWORD error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            return "el dispositivo no existe; revise el nombre y que el adaptador esté conectado";
        // A serial port opens without sharing: a port another program holds is refused.
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
            return "el dispositivo está en uso por otro programa";
        default:
            return "error del sistema " + std::to_string(error);
    }
}

}  // namespace

std::string SerialDeviceProblem(const std::string& path) {
    const HANDLE device = CreateFileA(OpenableName(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0,
                                      nullptr, OPEN_EXISTING, 0, nullptr);
    if (device == INVALID_HANDLE_VALUE) return SystemReason(GetLastError());
    DCB settings{};
    settings.DCBlength = sizeof settings;
    std::string reason;
    if (!GetCommState(device, &settings)) reason = "no es un puerto serie";
    CloseHandle(device);
    return reason;
}

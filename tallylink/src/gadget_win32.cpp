// USB serial gadget detection and restart through SetupAPI and the configuration manager: the
// present devices of all classes are walked in enumeration order; the gadget of COM n is the
// one whose instance identifier starts with USB\VID_0525&PID_A4A7 and whose display name
// announces COM n. A restart is a property change sent through the class installer.
#include <windows.h>
// (windows.h first: the device headers build on its types)
#include <cfgmgr32.h>
#include <setupapi.h>

#include <cstring>
#include <string>

#include "gadget.h"
#include "gadget_name.h"

namespace {

const char GADGET_IDE[] = "USB\\VID_0525&PID_A4A7";
constexpr DWORD kPropertyBufferChars = 1024;
constexpr ULONG kInstanceIdChars = 200;

// A text property of the device, enlarged to the size the system asks for.
bool GetDeviceStringProperty(HDEVINFO set, SP_DEVINFO_DATA& device, DWORD property,
                             std::string& text) {
    std::string buffer(kPropertyBufferChars + 1, '\0');
    DWORD needed = 0;
    while (!SetupDiGetDeviceRegistryPropertyA(set, &device, property, nullptr,
                                              reinterpret_cast<BYTE*>(buffer.data()),
                                              static_cast<DWORD>(buffer.size()), &needed)) {
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || needed <= buffer.size()) return false;
        buffer.assign(needed + 1, '\0');
    }
    text.assign(buffer.c_str());
    return true;
}

// The display name: the friendly name, else the device description.
bool GetDeviceDescription(HDEVINFO set, SP_DEVINFO_DATA& device, std::string& name) {
    return GetDeviceStringProperty(set, device, SPDRP_FRIENDLYNAME, name) ||
           GetDeviceStringProperty(set, device, SPDRP_DEVICEDESC, name);
}

// Restarts the device; true when the system did not ask for a reboot to finish it.
bool RestartDevice(HDEVINFO set, SP_DEVINFO_DATA& device) {
    SP_PROPCHANGE_PARAMS change{};
    change.ClassInstallHeader.cbSize = sizeof(SP_CLASSINSTALL_HEADER);
    change.ClassInstallHeader.InstallFunction = DIF_PROPERTYCHANGE;
    change.StateChange = DICS_PROPCHANGE;
    change.Scope = DICS_FLAG_CONFIGSPECIFIC;
    change.HwProfile = 0;
    if (!SetupDiSetClassInstallParamsA(set, &device, &change.ClassInstallHeader, sizeof change) ||
        !SetupDiCallClassInstaller(DIF_PROPERTYCHANGE, set, &device))
        return false;
    SP_DEVINSTALL_PARAMS_A install{};
    install.cbSize = sizeof install;
    if (SetupDiGetDeviceInstallParamsA(set, &device, &install) &&
        (install.Flags & (DI_NEEDRESTART | DI_NEEDREBOOT)) != 0)
        return false;
    return true;
}

// Whether this device is the gadget of COM `port`; with `reset`, `result` says whether the
// restart went through.
bool DoPort(unsigned port, bool reset, const std::string& name, bool& result, HDEVINFO set,
            SP_DEVINFO_DATA& device, const char* id) {
    if (std::strncmp(id, GADGET_IDE, sizeof GADGET_IDE - 1) != 0) return false;
    if (!DeviceNameIsComPort(name.c_str(), port)) return false;
    result = reset ? RestartDevice(set, device) : true;
    return true;
}

bool FindGadgetDevices(unsigned port, bool reset) {
    HDEVINFO set =
        SetupDiGetClassDevsA(nullptr, nullptr, nullptr, DIGCF_ALLCLASSES | DIGCF_PRESENT);
    if (set == INVALID_HANDLE_VALUE) return false;
    SP_DEVINFO_LIST_DETAIL_DATA_A detail{};
    detail.cbSize = sizeof detail;
    if (!SetupDiGetDeviceInfoListDetailA(set, &detail)) {
        SetupDiDestroyDeviceInfoList(set);
        return false;
    }
    bool result = false;
    SP_DEVINFO_DATA device{};
    device.cbSize = sizeof device;
    for (DWORD index = 0; SetupDiEnumDeviceInfo(set, index, &device); ++index) {
        std::string name;
        if (!GetDeviceDescription(set, device, name)) continue;
        char id[kInstanceIdChars + 1] = {};
        if (!SetupDiGetDeviceInfoListDetailA(set, &detail) ||
            CM_Get_Device_ID_ExA(device.DevInst, id, kInstanceIdChars, 0,
                                 detail.RemoteMachineHandle) != CR_SUCCESS)
            continue;
        if (DoPort(port, reset, name, result, set, device, id)) break;
    }
    SetupDiDestroyDeviceInfoList(set);
    return result;
}

}  // namespace

namespace GadgetTools {

bool IsGadgetSerialPort(unsigned int port) {
    return FindGadgetDevices(port, false);
}

bool ResetGadgetSerialPort(unsigned int port) {
    return FindGadgetDevices(port, true);
}

}  // namespace GadgetTools

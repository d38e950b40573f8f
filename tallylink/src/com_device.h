// Which device a serial port number stands for, and where the system's device and sysfs trees
// are. COM n is the path bound with SetComDevice, else $TALLYLINK_COM<n>, else the system's
// own name: <device root>/ttyS<n-1> on POSIX systems (the roots are "/dev" and "/sys" unless a
// test moved them), \\.\COM<n> on Windows.
#ifndef TALLYLINK_COM_DEVICE_H
#define TALLYLINK_COM_DEVICE_H

#include <string>

// Device path of COM `port` (1..1024); empty for a number outside that range.
std::string ComDevicePath(int port);
// The system's own name of COM `port` (1..1024), without bindings (one per platform).
std::string DefaultComDevicePath(int port);

// POSIX systems: moves the device and sysfs roots (null or "" restores "/dev" and "/sys").
// For tests that run the port lookup and the gadget functions against a tree of their own;
// not exported.
void SetSystemRoots(const char* sysfs_root, const char* dev_root);
std::string SysfsRoot();
std::string DevRoot();

#endif

// Which COM port a device's display name announces: the text between '(' and the following
// ')' (or the end of the name), read after its first 'M' as a decimal number, as in
// "USB Serial Gadget (COM7)". The number is compared whole: (COM13) is not COM 3.
#ifndef TALLYLINK_GADGET_NAME_H
#define TALLYLINK_GADGET_NAME_H

bool DeviceNameIsComPort(const char* name, unsigned int port);

#endif

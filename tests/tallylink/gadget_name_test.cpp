// Which COM port a device's display name announces (the gadget lookup on Windows).
#include <gtest/gtest.h>

#include "gadget_name.h"

TEST(GadgetName, ComNumberIsReadWhole) {
    struct Case {
        const char* name;
        unsigned port;
        bool match;
    };
    const Case cases[] = {
        {"USB Serial Gadget (COM7)", 7, true},
        {"USB Serial Gadget (COM7)", 1, false},
        {"Gadget Serial (COM13)", 3, false},
        {"Gadget Serial (COM13)", 13, true},
        {"Gadget Serial (COM3)", 13, false},
        {"Gadget Serial (COM3", 3, true},  // no closing parenthesis: up to the end
        {"Gadget Serial COM3", 3, false},  // no parenthesis at all
        {"Gadget (port)", 3, false},       // no M inside
        {"Gadget (COM)", 0, false},        // no number after the M
        {"Gadget (COMx3)", 3, false},
        {"Gadget (COM3) (M4)", 4, false},  // the first parenthesis counts
        {"Gadget (COM4294967299)", 3, false},  // too big for any port, never wraps round
        {"", 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DeviceNameIsComPort(c.name, c.port), c.match) << c.name << " / " << c.port;
    EXPECT_FALSE(DeviceNameIsComPort(nullptr, 3));
}

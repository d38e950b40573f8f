// Which device COM n stands for: a binding made with SetComDevice, else $TALLYLINK_COM<n>,
// else ttyS<n-1> in the device folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "com_device.h"
#include "tallylink.h"

namespace {

class ComDeviceTest : public ::testing::Test {
  protected:
    void SetUp() override { SetSystemRoots(nullptr, nullptr); }
    void TearDown() override {
        for (int port : {1, 3, 12, 1024}) SetComDevice(port, nullptr);
        unsetenv("TALLYLINK_COM3");
        unsetenv("TALLYLINK_COM12");
        SetSystemRoots(nullptr, nullptr);
    }
};

TEST_F(ComDeviceTest, BindingThenEnvironmentThenConventionalName) {
    setenv("TALLYLINK_COM3", "/dev/ttyUSB0", 1);
    setenv("TALLYLINK_COM12", "", 1);  // empty counts as unset
    ASSERT_EQ(SetComDevice(12, "/tmp/printer-line"), 0);
    ASSERT_EQ(SetComDevice(1024, "/dev/ttyACM7"), 0);
    struct Case {
        int port;
        const char* path;
    };
    const Case cases[] = {
        {1, "/dev/ttyS0"},      {2, "/dev/ttyS1"}, {3, "/dev/ttyUSB0"}, {12, "/tmp/printer-line"},
        {1024, "/dev/ttyACM7"}, {0, ""},           {1025, ""},          {-3, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ComDevicePath(c.port), c.path) << "COM" << c.port;

    ASSERT_EQ(SetComDevice(3, "/dev/ttyAMA0"), 0);
    EXPECT_EQ(ComDevicePath(3), "/dev/ttyAMA0") << "a binding overrides the environment";
    ASSERT_EQ(SetComDevice(3, ""), 0);
    EXPECT_EQ(ComDevicePath(3), "/dev/ttyUSB0") << "an empty path removes the binding";
    ASSERT_EQ(SetComDevice(12, nullptr), 0);
    unsetenv("TALLYLINK_COM12");
    EXPECT_EQ(ComDevicePath(12), "/dev/ttyS11");

    SetSystemRoots("/fake/sys", "/fake/dev");
    EXPECT_EQ(ComDevicePath(1), "/fake/dev/ttyS0");
}

TEST_F(ComDeviceTest, BadBindingsAreRefused) {
    const std::string longest(4095, 'a');
    const std::string too_long(4096, 'a');
    EXPECT_EQ(SetComDevice(0, "/dev/ttyS0"), -1);
    EXPECT_EQ(SetComDevice(1025, "/dev/ttyS0"), -1);
    EXPECT_EQ(SetComDevice(1, too_long.c_str()), -1);
    EXPECT_EQ(ComDevicePath(1), "/dev/ttyS0") << "a refused binding changes nothing";
    EXPECT_EQ(SetComDevice(1, longest.c_str()), 0);
    EXPECT_EQ(ComDevicePath(1), longest);
}

}  // namespace

// The USB serial gadget functions and the gadget path of the serial open, against a fake
// sysfs tree. Each USB device's "authorized" file is a FIFO that the test reads, so every
// write the reset makes is seen.
#include <gtest/gtest.h>

#include "com_device.h"
#include "gadget.h"
#include "serial.h"
#include "serial_test_support.h"

namespace {

using serial_test::LibraryLog;
using serial_test::PtyPair;
using serial_test::TempDir;
namespace fs = std::filesystem;

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path) << text;
}

// A fake /sys and /dev with USB devices and the ttys hanging under them.
class FakeSystem {
  public:
    FakeSystem() {
        fs::create_directories(dir_ / "sys/class/tty");
        fs::create_directories(dir_ / "dev");
        SetSystemRoots((dir_ / "sys").c_str(), (dir_ / "dev").c_str());
    }
    ~FakeSystem() {
        for (int fd : fifo_readers_) close(fd);
        SetSystemRoots(nullptr, nullptr);
    }

    // A USB device `bus_id` with the given identity and one tty interface. Returns the reader
    // of its "authorized" file.
    int AddUsbTty(const std::string& bus_id, const std::string& vendor, const std::string& product,
                  const std::string& tty) {
        const std::string usb = dir_ / ("sys/devices/pci0000:00/usb1/" + bus_id);
        const std::string tty_folder = usb + "/" + bus_id + ":1.0/tty/" + tty;
        fs::create_directories(tty_folder);
        WriteFile(usb + "/idVendor", vendor + "\n");
        WriteFile(usb + "/idProduct", product + "\n");
        mkfifo((usb + "/authorized").c_str(), 0600);
        const int reader = open((usb + "/authorized").c_str(), O_RDONLY | O_NONBLOCK);
        fifo_readers_.push_back(reader);
        fs::create_directory_symlink(tty_folder, dir_ / ("sys/class/tty/" + tty));
        return reader;
    }
    // A tty that hangs under no USB device.
    void AddPlainTty(const std::string& tty) {
        const std::string folder = dir_ / ("sys/devices/platform/serial8250/tty/" + tty);
        fs::create_directories(folder);
        fs::create_directory_symlink(folder, dir_ / ("sys/class/tty/" + tty));
    }
    // The device node: an empty file, or a link to a real terminal.
    void AddDeviceNode(const std::string& name, const std::string& link_to = "") {
        const std::string node = dir_ / ("dev/" + name);
        fs::create_directories(fs::path(node).parent_path());
        if (link_to.empty()) {
            WriteFile(node, "");
        } else {
            fs::create_symlink(link_to, node);
        }
    }
    std::string Dev(const std::string& name) const { return dir_ / ("dev/" + name); }
    const TempDir& dir() const { return dir_; }

  private:
    TempDir dir_;
    std::vector<int> fifo_readers_;
};

// Everything written to an "authorized" file since the last call.
std::string Written(int reader) {
    std::string text;
    char buffer[64];
    ssize_t n;
    while ((n = read(reader, buffer, sizeof buffer)) > 0) text.append(buffer, n);
    return text;
}

class GadgetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gadget_com3_ = fake_.AddUsbTty("1-1", "0525", "a4a7", "ttyS2");
        gadget_com13_ = fake_.AddUsbTty("1-2", "0525", "A4A7", "ttyS12");
        other_vendor_ = fake_.AddUsbTty("1-3", "067b", "2303", "ttyUSB0");
        same_vendor_other_product_ = fake_.AddUsbTty("1-4", "0525", "a4a6", "ttyACM0");
        fake_.AddPlainTty("ttyS0");
        for (const char* node : {"ttyS0", "ttyS2", "ttyS12", "ttyUSB0", "ttyACM0"}) {
            fake_.AddDeviceNode(node);
        }
        fake_.AddDeviceNode("serial/by-id/usb-Gadget_Serial-if00", "../../ttyS2");
        SetComDevice(5, fake_.Dev("ttyUSB0").c_str());
        SetComDevice(6, fake_.Dev("ttyACM0").c_str());
        SetComDevice(7, fake_.Dev("serial/by-id/usb-Gadget_Serial-if00").c_str());
    }
    void TearDown() override {
        for (int port : {3, 5, 6, 7}) SetComDevice(port, nullptr);
    }
    std::string AllWrites() {
        return Written(gadget_com3_) + "|" + Written(gadget_com13_) + "|" + Written(other_vendor_) +
               "|" + Written(same_vendor_other_product_);
    }

    FakeSystem fake_;
    int gadget_com3_ = -1, gadget_com13_ = -1, other_vendor_ = -1, same_vendor_other_product_ = -1;
};

TEST_F(GadgetTest, RecognisesExactlyThePortsUnderTheGadget) {
    struct Case {
        unsigned port;
        bool gadget;
        const char* why;
    };
    const Case cases[] = {
        {3, true, "ttyS2 under vendor 0525 product a4a7"},
        {13, true, "ttyS12, identity in upper case"},
        {1, false, "ttyS0 hangs under no USB device"},
        {2, false, "ttyS1 is unknown to sysfs"},
        {4, false, "ttyS3 has no device at all"},
        {5, false, "another vendor's adapter"},
        {6, false, "the gadget vendor with another product"},
        {7, true, "a stable alias that links to ttyS2"},
        {0, false, "no COM 0"},
        {1025, false, "beyond the port table"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GadgetTools::IsGadgetSerialPort(c.port), c.gadget)
            << "COM" << c.port << ": " << c.why;
    }
    EXPECT_EQ(AllWrites(), "|||") << "asking must never restart anything";
}

TEST_F(GadgetTest, ResetRestartsOnlyTheGadgetOfThePortAskedFor) {
    EXPECT_TRUE(GadgetTools::ResetGadgetSerialPort(3));
    EXPECT_EQ(AllWrites(), "01|||") << "COM3's device de-authorised, then authorised again";

    EXPECT_TRUE(GadgetTools::ResetGadgetSerialPort(13));
    EXPECT_EQ(AllWrites(), "|01||");
}

TEST_F(GadgetTest, NoResetForPortsThatAreNoGadget) {
    for (unsigned port : {1u, 2u, 5u, 6u, 0u, 1025u}) {
        EXPECT_FALSE(GadgetTools::ResetGadgetSerialPort(port)) << "COM" << port;
    }
    EXPECT_EQ(AllWrites(), "|||");
}

// The serial open asks about the gadget first and restarts it once when the open fails.
class GadgetOpenTest : public GadgetTest {
  protected:
    void SetUp() override {
        GadgetTest::SetUp();
        fs::remove(fake_.Dev("ttyS2"));
        fake_.AddDeviceNode("ttyS2", pty_.slave_name());
    }
    void TearDown() override {
        comClose(2);
        GadgetTest::TearDown();
    }
    PtyPair pty_;
    LibraryLog log_{fake_.dir()};
};

TEST_F(GadgetOpenTest, GadgetPortThatFailsToOpenIsResetOnceAndOpenedAgain) {
    const int held = open(pty_.slave_name().c_str(), O_RDWR | O_NOCTTY);
    ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);

    EXPECT_EQ(comOpen(3), -5);
    EXPECT_EQ(AllWrites(), "01|||") << "one restart, of COM3's gadget only";
    EXPECT_EQ(log_.Count("Error 5 abriendo puerto."), 2u) << "opened again after the restart";
    EXPECT_TRUE(log_.Contains("Open port COM3... Baud 9600 (IsGadget true)"));
    close(held);
}

TEST_F(GadgetOpenTest, GadgetPortThatOpensIsNotResetButResetPortRestartsIt) {
    ASSERT_EQ(comOpen(3), 2);
    EXPECT_EQ(Puertos[2].IsGadget, 1);
    EXPECT_EQ(AllWrites(), "|||");

    ASSERT_EQ(SetBaudRate(2, 19200), 0);
    EXPECT_EQ(ResetPort(2), 0);
    EXPECT_TRUE(log_.Contains("A resetear puerto USB gadget"));
    EXPECT_EQ(AllWrites(), "01|||");
    EXPECT_EQ(Puertos[2].BaudRate, 19200) << "reopened at the rate it had";
    EXPECT_EQ(cfgetospeed(&static_cast<const termios&>(pty_.LineSettings())), B19200);
}

}  // namespace

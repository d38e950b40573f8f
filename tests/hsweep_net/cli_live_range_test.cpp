// A live /20 swept again and again with many workers through the raw-socket path (the path of
// the installed packages): every host answers, so every sweep must find every host alive. A
// reply that reaches the machine and is then lost by the scanner shows here as a dead row.
#include <gtest/gtest.h>

#include <string>

#include "cli_fixture.h"

namespace hsweep::net::testing {
namespace {

class CliLiveRangeTest : public CliTest {
  protected:
    void SetUp() override {
        CliTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // Unprivileged ping sockets refused, as Debian's default has it: the scanner, as root,
        // takes a raw socket.
        ASSERT_EQ(0, RunProgram({"ip", "netns", "exec", network().scanner(), "sysctl", "-q", "-w",
                                 "net.ipv4.ping_group_range=1 0"}));
    }
};

size_t Occurrences(const std::string& text, const std::string& word) {
    size_t count = 0;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        ++count;
    }
    return count;
}

TEST_F(CliLiveRangeTest, TenSweepsOfALiveSlash20With128WorkersFindEveryHost) {
    // 127.0.16.0 to 127.0.31.255: 4096 addresses, of which the 16 ending in .0 and the 16
    // ending in .255 are never pinged.
    constexpr size_t kPinged = 4096 - 32;
    for (int sweep = 1; sweep <= 10; ++sweep) {
        std::string json;
        // The default time-out of 2 s: a lost reply costs a whole wait, and a loaded machine
        // still answers well within it.
        ASSERT_EQ(0, RunProgram(Command({"127.0.16.0/20", "--only-ip", "--threads", "128",
                                         "--timeout", "2000", "--json"}),
                                &json))
            << "sweep " << sweep;
        EXPECT_EQ(kPinged, Occurrences(json, "\"alive\":true")) << "sweep " << sweep;
        EXPECT_EQ(0u, Occurrences(json, "\"alive\":false")) << "sweep " << sweep;
    }
}

}  // namespace
}  // namespace hsweep::net::testing

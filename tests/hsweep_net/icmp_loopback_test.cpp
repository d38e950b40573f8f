// ICMP echo on this machine's loopback, with whichever socket the system allows the caller.
#include <gtest/gtest.h>

#include "net/icmp_echo.h"

namespace hsweep::net {
namespace {

TEST(IcmpLoopbackTest, LoopbackAddressesAnswer) {
    std::string error;
    auto echo = IcmpEcho::Open(&error);
    if (!echo) GTEST_SKIP() << "no ICMP permission here: " << error;
    for (uint32_t addr : {0x7F000001u, 0x7F010203u, 0x7F00FF01u, 0x7FFFFFFEu}) {
        EXPECT_TRUE(echo->Ping(addr, 1000)) << std::hex << addr;
    }
}

}  // namespace
}  // namespace hsweep::net

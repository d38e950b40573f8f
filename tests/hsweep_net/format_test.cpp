#include <gtest/gtest.h>

#include "net/host_info.h"

namespace hsweep::net {
namespace {

TEST(FormatMacTest, SixLowerCaseHexPairsJoinedByColons) {
    const struct {
        uint8_t bytes[6];
        const char* text;
    } cases[] = {
        {{0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0x5e}, "00:1a:2b:3c:4d:5e"},
        {{0xff, 0xff, 0xff, 0xff, 0xff, 0xff}, "ff:ff:ff:ff:ff:ff"},
        {{0, 0, 0, 0, 0, 1}, "00:00:00:00:00:01"},
        {{0xA0, 0x0B, 0xC0, 0x0D, 0xE0, 0x0F}, "a0:0b:c0:0d:e0:0f"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.text, FormatMac(c.bytes));
}

}  // namespace
}  // namespace hsweep::net

#include "ip_helpers.h"

#include <gtest/gtest.h>

#include "local_subnet.h"

namespace hsweep {
namespace {

TEST(IpHelpers, NumberAndTextRoundTrip) {
    struct Case {
        const char* text;
        uint32_t number;
    } cases[] = {{"0.0.0.0", 0},
                 {"10.0.0.1", 0x0A000001},
                 {"192.168.1.254", 0xC0A801FE},
                 {"255.255.255.255", 0xFFFFFFFF}};
    for (const auto& c : cases) {
        EXPECT_EQ(IPStrToNum(c.text), c.number) << c.text;
        EXPECT_EQ(NumToIPStr(c.number), c.text);
    }
}

TEST(IpHelpers, IPStrToNumRejectsPartsThatAreNotNumbers) {
    for (const char* bad :
         {"", "10.0.0", "10..0.1", "10.0.0.x", "a.b.c.d", "10.0.0.1.5", "10.0.0.1 "}) {
        EXPECT_THROW(IPStrToNum(bad), EConvertError) << "'" << bad << "'";
    }
}

TEST(IpHelpers, SortKeyIsFixedWidthAndEmptyForNonAddresses) {
    struct Case {
        const char* text;
        const char* key;
    } cases[] = {
        {"10.0.0.9", " 10.  0.  0.  9"},
        {"192.168.1.100", "192.168.  1.100"},
        {" 10 . 1 .2.3 ", " 10.  1.  2.  3"},
        {"10.1", " 10.  1.  0.  0"},
        {"10.0.0.-1", " 10.  0.  0.255"},
        {"10.0.0.256", ""},
        {"host.example", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(IPSortKey(c.text), c.key) << c.text;
    EXPECT_LT(IPSortKey("10.0.0.9"), IPSortKey("10.0.0.10"));
    EXPECT_LT(IPSortKey("10.0.0.10"), IPSortKey("10.0.0.100"));
}

TEST(IpHelpers, SkippedAddressTexts) {
    for (const char* skipped : {"10.0.0.0", "10.0.0.255", "10.0.1.255", "0.0.0.0"}) {
        EXPECT_TRUE(IsSkippedAddressText(skipped)) << skipped;
    }
    for (const char* pinged : {"10.0.0.1", "10.0.0.25", "10.0.0.254", "10.0.0.10", "host"}) {
        EXPECT_FALSE(IsSkippedAddressText(pinged)) << pinged;
    }
}

TEST(LocalSubnet, PicksTheAddressInTheRangesSubnetElseTheLast) {
    const std::vector<TAdapterAddress> adapters = {
        {0xC0A80105, 0xFFFFFF00, "eth0"},   // 192.168.1.5/24
        {0x0A000007, 0xFF000000, "eth0"},   // 10.0.0.7, tested with the first adapter's mask
        {0xAC100009, 0xFFFF0000, "wlan0"},  // 172.16.0.9
    };
    EXPECT_EQ(GetAdapterMask(adapters), "255.255.255.0\r255.0.0.0\r");
    EXPECT_EQ(PickLocalAddress(adapters, "192.168.1.1"), "192.168.1.5");
    EXPECT_EQ(PickLocalAddress(adapters, "10.0.0.1"), "10.0.0.7");
    EXPECT_EQ(PickLocalAddress(adapters, "10.9.0.1"), "172.16.0.9");
    EXPECT_EQ(PickLocalAddress({}, "10.0.0.1"), "");
    EXPECT_TRUE(IsSameSubnet("10.0.0.1", "10.0.0.200", "255.255.255.0\r"));
    EXPECT_FALSE(IsSameSubnet("10.0.0.1", "10.0.1.1", "255.255.255.0\r"));
    EXPECT_FALSE(IsSameSubnet("host", "10.0.1.1", "0.0.0.0\r"));
}

}  // namespace
}  // namespace hsweep

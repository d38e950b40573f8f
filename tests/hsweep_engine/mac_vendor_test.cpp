// MAC vendors from a small registry file in the IEEE's CSV form, written by the test.
#include "mac_vendor.h"

#include <gtest/gtest.h>

#include "ini_file.h"
#include "temp_dir.h"

namespace hsweep {
namespace {

TEST(MacVendors, LongestAssignedPrefixWins) {
    TempDir folder;
    const std::string large = folder.path() + "/oui.csv";
    const std::string medium = folder.path() + "/mam.csv";
    const std::string small = folder.path() + "/oui36.csv";
    WriteWholeFile(large,
                   "Registry,Assignment,Organization Name,Organization Address\r\n"
                   "MA-L,001A2B,Ayecom Technology Co.,\"No. 25, R&D Road, Hsinchu\"\r\n"
                   "MA-L,08EA44,\"Extreme Networks, Inc.\",\"6480 Via Del Oro San Jose CA US\"\r\n"
                   "MA-L,70B3D5,IEEE Registration Authority,\"445 Hoes Lane\"\r\n"
                   "MA-L,3C0754,\"Quote \"\"Inside\"\" Ltd  \",Somewhere\r\n"
                   "MA-L,NOTHEX,Broken line,\r\n"
                   "garbage without commas\r\n");
    WriteWholeFile(medium,
                   "Registry,Assignment,Organization Name,Organization Address\n"
                   "MA-M,70B3D5A,Medium Block Maker,Town\n");
    WriteWholeFile(small,
                   "Registry,Assignment,Organization Name,Organization Address\n"
                   "MA-S,70B3D5A12,Small Block Maker,Village\n");
    TMacVendors vendors;
    EXPECT_EQ(vendors.Lookup("00:1a:2b:3c:4d:5e"), "") << "nothing loaded yet";
    for (const auto& path : {large, medium, small}) EXPECT_TRUE(vendors.Load(path));
    EXPECT_FALSE(vendors.Load(folder.path() + "/absent.csv"));
    EXPECT_EQ(vendors.Count(), 6u);
    struct Case {
        const char* mac;
        const char* vendor;
    } cases[] = {
        {"00:1a:2b:3c:4d:5e", "Ayecom Technology Co."},
        {"00-1A-2B-00-00-01", "Ayecom Technology Co."},
        {"08:ea:44:01:02:03", "Extreme Networks, Inc."},
        {"3c:07:54:00:00:00", "Quote \"Inside\" Ltd"},
        {"70:b3:d5:a1:23:45", "Small Block Maker"},
        {"70:b3:d5:a9:99:99", "Medium Block Maker"},
        {"70:b3:d5:b0:00:00", "IEEE Registration Authority"},
        {"00:1a:2c:00:00:00", ""},
        {"N/A", ""},
        {"N/S", ""},
        {"", ""},
        {"00:1a:2b:3c:4d", ""},
        {"00:1a:2b:3c:4d:zz", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(vendors.Lookup(c.mac), c.vendor) << c.mac;
}

}  // namespace
}  // namespace hsweep

#include "net/local_address.h"

#include <gtest/gtest.h>

#include "namespace_fixture.h"

namespace hsweep::net::testing {
namespace {

class LocalAddressTest : public NamespaceTest {};

// The scanner namespace has loopback and one veth address; a second interface is down.
TEST_F(LocalAddressTest, ListsAddressesOfInterfacesThatAreUpWithoutLoopback) {
    ASSERT_TRUE(Ip({"-n", network().scanner(), "link", "add", "hsdown0", "type", "veth", "peer",
                    "name", "hsdown1"}));
    ASSERT_TRUE(Ip({"-n", network().scanner(), "addr", "add", "10.203.0.1/16", "dev", "hsdown0"}));
    HSWEEP_ENTER_NETNS(network().scanner());
    const std::vector<LocalAddress> found = LocalAddresses();
    ASSERT_EQ(1u, found.size());
    EXPECT_EQ(kScannerAddress, found[0].addr);
    EXPECT_EQ(0xFFFFFF00u, found[0].mask);
    EXPECT_EQ(kScannerInterface, found[0].interface);
}

}  // namespace
}  // namespace hsweep::net::testing

// A test fixture whose tests run with a fresh namespace pair (see test_network_linux.h), and
// skip when this machine cannot make one.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "test_network_linux.h"

namespace hsweep::net::testing {

class NamespaceTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { network_ = TestNetwork::Create(&why_); }
    static void TearDownTestSuite() { network_.reset(); }
    void SetUp() override {
        if (!network_) GTEST_SKIP() << why_;
    }
    static TestNetwork& network() { return *network_; }

  private:
    static inline std::unique_ptr<TestNetwork> network_;
    static inline std::string why_;
};

// Enters a namespace for the rest of the enclosing scope, failing the test when it cannot.
#define HSWEEP_ENTER_NETNS(name)                            \
    ::hsweep::net::testing::ScopedNetns netns_guard_(name); \
    ASSERT_TRUE(netns_guard_.ok()) << "cannot enter namespace " << (name)

}  // namespace hsweep::net::testing

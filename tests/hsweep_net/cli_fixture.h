// A fixture for end-to-end runs of build/bin/hsweep-cli inside the test's scanner namespace,
// with settings of their own in a temporary folder.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "namespace_fixture.h"

namespace hsweep::net::testing {

class CliTest : public NamespaceTest {
  protected:
    void SetUp() override {
        NamespaceTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(std::filesystem::exists(cli_)) << cli_;
        char pattern[] = "/tmp/hsweep-cli-test-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(pattern));
        config_ = pattern;
    }
    void TearDown() override {
        if (!config_.empty()) std::filesystem::remove_all(config_);
    }

    // The command line that runs the scanner inside the scanner namespace with settings of
    // its own; through the wrapper command when one is given (setpriv ...).
    std::vector<std::string> Command(const std::vector<std::string>& args,
                                     const std::vector<std::string>& wrapper = {}) const {
        std::vector<std::string> argv{
            "env",  "XDG_CONFIG_HOME=" + config_, "HOME=" + config_, "ip", "netns",
            "exec", network().scanner()};
        argv.insert(argv.end(), wrapper.begin(), wrapper.end());
        argv.push_back(cli_);
        argv.insert(argv.end(), args.begin(), args.end());
        return argv;
    }

    const std::string cli_ = TALLY_BUILD_DIR "/bin/hsweep-cli";
    std::string config_;
};

}  // namespace hsweep::net::testing

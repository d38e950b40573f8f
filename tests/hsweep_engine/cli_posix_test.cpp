// hsweep-cli's refusals that need a POSIX device.
#include <gtest/gtest.h>

#include "program_run.h"

namespace hsweep {
namespace {

// A "line" that never ends is cut at the longest line there is, in bounded memory.
TEST(HsweepCliPosix, EndlessLineOfATargetFileIsRefused) {
    const test::TProgramRun run = test::RunProgram({HSWEEP_CLI_PROGRAM, "-f", "/dev/zero"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("/dev/zero:1: line longer than 1048576 bytes"), std::string::npos)
        << run.err;
    EXPECT_TRUE(run.out.empty());
}

}  // namespace
}  // namespace hsweep

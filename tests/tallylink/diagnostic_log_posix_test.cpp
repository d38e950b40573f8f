// The diagnostic log on POSIX systems: a pipe as the log.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "diagnostic_log.h"
#include "link_internal.h"
#include "platform.h"
#include "test_support.h"

namespace {

class DiagnosticLogPipeTest : public ::testing::Test {
  protected:
    void TearDown() override { SetLog(""); }
    TempDir dir_;
};

// A log named after a pipe: without a reader the line is dropped at once (the caller's thread
// is never held), and a reader that has gone never raises SIGPIPE in the caller's program.
TEST_F(DiagnosticLogPipeTest, PipeAsLogNeitherBlocksNorRaisesSigpipe) {
    const std::string fifo = dir_.File("pipe.log");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_EQ(SetLog(fifo.c_str()), 0);
    FISdebug("nobody reads this");  // returns: the open does not wait for a reader

    struct sigaction default_action {};
    default_action.sa_handler = SIG_DFL;
    struct sigaction saved {};
    sigaction(SIGPIPE, &default_action, &saved);
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    close(ends[0]);                            // the reader has gone
    platform::WriteAll(ends[1], "line\n", 5);  // the process would end here on SIGPIPE
    close(ends[1]);
    sigset_t pending;
    sigpending(&pending);
    EXPECT_EQ(sigismember(&pending, SIGPIPE), 0) << "a SIGPIPE was left pending";
    sigaction(SIGPIPE, &saved, nullptr);
}

}  // namespace

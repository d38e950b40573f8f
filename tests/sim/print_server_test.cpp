// The print-server protocol over a real loopback socket: one message per receive, keep-alive
// notices before the answer, the "~STATPRN~" answers while a command runs, one printer behind
// every connection.
#include "loopback_client.h"
#include "sim_test_support.h"
#include "tcp_server.h"

namespace {

class PrintServerTest : public testing::Test {
  protected:
    // Starts a print server as `model` (empty: the generic stand-in).
    int Start(const std::string& model = "510") {
        if (!model.empty()) config_.profile = FindProfile(model);
        server_ = std::make_unique<TcpServer>(config_, TcpProtocol::kPrintServer);
        int port = server_->Listen("127.0.0.1", 0);
        EXPECT_GT(port, 0);
        server_->Start();
        return port;
    }
    void TearDown() override {
        if (server_) server_->Stop();
    }
    SimConfig config_;
    std::unique_ptr<TcpServer> server_;
};

TEST_F(PrintServerTest, AnswerInTheLayoutOfTheLastAnswer) {
    LoopbackClient client(Start(""));
    ASSERT_TRUE(client.connected());
    ASSERT_TRUE(client.Send("*"));
    EXPECT_EQ(client.Receive(),
              "0080\x1c"
              "0600\x1c"
              "0000\x1c"
              "00000000");
    ASSERT_TRUE(client.Send("\x7f"));
    EXPECT_EQ(client.Receive(),
              "0080\x1c"
              "0600\x1c"
              "KDX/M-627F V: 01.00\x1c"
              "1.00");
}

// Notices are spaced generously here: the test must not depend on how fast a loaded machine
// schedules the reading thread.
TEST_F(PrintServerTest, EachNoticeAndTheAnswerArriveAsOneReceive) {
    config_.notices = 3;
    config_.notice_gap_ms = 100;
    LoopbackClient client(Start());
    ASSERT_TRUE(client.connected());
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(client.Send("*"));
        EXPECT_EQ(client.Receive(), "DC4");
        EXPECT_EQ(client.Receive(), "DC2");
        EXPECT_EQ(client.Receive(), "DC4");
        EXPECT_EQ(client.Receive(),
                  "0080\x1c"
                  "0200\x1c"
                  "00000000\x1c"
                  "0002\x1c"
                  "00000000\x1c"
                  "0000\x1c"
                  "00000000\x1c"
                  "00000000\x1c"
                  "00000000");
    }
}

TEST_F(PrintServerTest, StatprnUntilTheCommandIsDone) {
    config_.statprn_polls = 3;
    LoopbackClient client(Start());
    ASSERT_TRUE(client.connected());
    // The daily close Z keeps the printer busy: three "still busy" answers, the first to the
    // command itself, then the close's own answer to the next status request.
    ASSERT_TRUE(client.Send("9\x1cZ"));
    EXPECT_EQ(client.Receive(),
              "0081\x1c"
              "0200\x1c"
              "~STATPRN~");
    ASSERT_TRUE(client.Send("\xa1"));
    EXPECT_EQ(client.Receive(),
              "0081\x1c"
              "0200\x1c"
              "~STATPRN~");
    // Another command meanwhile is refused ("command over STATPRN") and not run.
    ASSERT_TRUE(client.Send("*"));
    EXPECT_EQ(client.Receive(),
              "0081\x1c"
              "4200");
    ASSERT_TRUE(client.Send("\xa1"));
    EXPECT_EQ(client.Receive(),
              "0081\x1c"
              "0200\x1c"
              "~STATPRN~");
    ASSERT_TRUE(client.Send("\xa1"));
    std::string answer = client.Receive();
    EXPECT_EQ(answer.substr(0, 15),
              "0080\x1c"
              "0200\x1c"
              "0001\x1c");  // Z number 1
    EXPECT_EQ(answer.find("STATPRN"), std::string::npos);
    // Status requests never run long.
    ASSERT_TRUE(client.Send("*"));
    EXPECT_EQ(client.Receive().find("STATPRN"), std::string::npos);
}

TEST_F(PrintServerTest, EveryConnectionReachesTheSamePrinter) {
    int port = Start();
    LoopbackClient first(port);
    ASSERT_TRUE(first.connected());
    ASSERT_TRUE(first.Send(Cmd('@', {"B", "T"})));
    EXPECT_EQ(first.Receive(),
              "0080\x1c"
              "3200\x1c"
              "00000001");
    LoopbackClient second(port);
    ASSERT_TRUE(second.connected());
    ASSERT_TRUE(second.Send("*"));
    // Fiscal document open; auxiliary state 03h; document type 02h (Factura B).
    EXPECT_EQ(second.Receive(),
              "0080\x1c"
              "3200\x1c"
              "00000000\x1c"
              "0003\x1c"
              "00000000\x1c"
              "0200\x1c"
              "00000000\x1c"
              "00000000\x1c"
              "00000000");
}

}  // namespace

// Resets the library's process-wide settings around each test and logs into a fresh folder.
#ifndef TESTS_TALLYLINK_LINK_FIXTURE_H
#define TESTS_TALLYLINK_LINK_FIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tallylink.h"
#include "test_support.h"

class LinkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ProtocolMode(0);
        SetModoEpson(0);
        SetCommandRetries(3);
        BusyWaitingMode(1);
        SetKeepAliveHandler(nullptr);
        SetKeepAliveHandlerStdCall(nullptr);
        SetIdleHandler(nullptr);
        SetFileLog(log_path_.c_str());
    }
    void TearDown() override {
        for (int h : opened_) CloseComFiscal(h);
        SetFileLog("");
    }
    int Open(int port, long timeout_ms = 3000, int mode = 0) {
        int h = OpenTcpFiscal("127.0.0.1", port, timeout_ms, mode);
        EXPECT_GE(h, 0) << "OpenTcpFiscal failed";
        if (h >= 0) opened_.push_back(h);
        return h;
    }
    std::string Answer(int h) {
        char buffer[TALLY_BUFFER_SIZE];
        if (UltimaRespuesta(h, buffer, sizeof buffer) != 0) return "<none>";
        return buffer;
    }
    std::string Log() const { return ReadFile(log_path_); }

    TempDir dir_;
    std::string log_path_ = dir_.File("link.log");
    std::vector<int> opened_;
};

#endif

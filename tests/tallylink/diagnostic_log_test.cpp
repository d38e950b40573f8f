// The diagnostic log: line format, rotation and the limits of names and messages.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>

#include "diagnostic_log.h"
#include "link_internal.h"
#include "test_support.h"

namespace {

// "ddmmyy-hhmmss: <message>\n"
bool IsLogLine(const std::string& line, const std::string& message) {
    if (line.size() != 15 + message.size() + 1 || line[6] != '-' || line.compare(13, 2, ": ") != 0)
        return false;
    for (int i : {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12})
        if (!std::isdigit(static_cast<unsigned char>(line[i]))) return false;
    return line.compare(15, message.size(), message) == 0 && line.back() == '\n';
}

class DiagnosticLogTest : public ::testing::Test {
  protected:
    void TearDown() override { SetLog(""); }
    TempDir dir_;
    std::string log_ = dir_.File("fiscal.log");
    std::string backup_ = dir_.File("fiscal.l_g");
};

TEST_F(DiagnosticLogTest, LinesCarryTheTimeStamp) {
    FISdebug("nothing is written without a file");
    SetFileLog(log_.c_str());
    FISdebug("Handler %d Mode %s", 3, "ANSI");
    FISdebug(
        "Sem\xc3\xa1"
        "foro");
    std::string text = ReadFile(log_);
    std::size_t first = text.find('\n') + 1;
    EXPECT_TRUE(IsLogLine(text.substr(0, first), "Handler 3 Mode ANSI")) << text;
    EXPECT_TRUE(IsLogLine(text.substr(first),
                          "Sem\xc3\xa1"
                          "foro"))
        << text;
    SetFileLog("");
    FISdebug("off again");
    EXPECT_EQ(ReadFile(log_), text);
}

// The log is moved to its backup once it holds 5,000,000 bytes, and not a byte earlier; an
// older backup is replaced.
TEST_F(DiagnosticLogTest, RotatesAtFiveMillionBytes) {
    struct Case {
        std::size_t size;
        bool rotated;
    };
    SetLog(log_.c_str());
    for (Case c : {Case{4999999, false}, Case{5000000, true}}) {
        SCOPED_TRACE(c.size);
        WriteFile(backup_, "old backup");
        WriteFile(log_, std::string(c.size, 'a'));
        FISdebug("next line");
        std::string log = ReadFile(log_);
        std::string backup = ReadFile(backup_);
        if (c.rotated) {
            EXPECT_EQ(backup.size(), c.size);
            EXPECT_EQ(log.size(), std::string("151226-021114: next line\n").size());
        } else {
            EXPECT_EQ(backup, "old backup");
            EXPECT_EQ(log.size(), c.size + 25);
        }
    }
}

// The backup lies beside the log, is never the log itself and is named the same way at every
// rotation; a file outside the log's folder that the backup name once hit stays untouched.
TEST_F(DiagnosticLogTest, BackupStaysBesideTheLogUnderItsOwnName) {
    struct Case {
        const char* log;
        const char* backup;
    } cases[] = {
        {"fiscal.log", "fiscal.l_g"},  // the usual form, as older versions named it
        {"log_1", "log_1_"},           // replacing gave the log's own name
        {"d/x", "d/x_"},               // replacing hit the folder's separator ("d_x")
        {"y", "y_"},                   // a name of one character
    };
    ASSERT_TRUE(std::filesystem::create_directory(dir_.File("d")));
    WriteFile(dir_.File("d_x"), "not the log's");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.log);
        const std::string log = dir_.File(c.log);
        ASSERT_EQ(SetLog(log.c_str()), 0);
        for (char round : {'1', '2'}) {
            WriteFile(log, std::string(kLogRotateSize, round));
            FISdebug("after rotation %c", round);
            EXPECT_EQ(ReadFile(dir_.File(c.backup)), std::string(kLogRotateSize, round));
            EXPECT_NE(ReadFile(log).find(std::string("after rotation ") + round),
                      std::string::npos);
        }
        std::filesystem::remove(log);
        std::filesystem::remove(dir_.File(c.backup));
    }
    EXPECT_EQ(ReadFile(dir_.File("d_x")), "not the log's");
}

TEST_F(DiagnosticLogTest, OverlongNamesAreRefusedAndMessagesCut) {
    std::string long_name = dir_.path() + "/" + std::string(100, 'n');
    EXPECT_EQ(SetLog(long_name.c_str()), -1);
    EXPECT_FALSE(LogIsOn());
    std::string name = dir_.File("ok.log");
    ASSERT_LT(name.size(), 100u);
    EXPECT_EQ(SetLog(name.c_str()), 0);
    FISdebug("%s", std::string(5000, 'm').c_str());
    std::string text = ReadFile(name);
    EXPECT_EQ(text.size(), 2047u);
    EXPECT_EQ(text.back(), '\n');
}

}  // namespace

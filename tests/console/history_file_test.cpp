// The history file keeps its lines through any number of saves and loads.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "history_file.h"
#include "temp_dir.h"

namespace {

TEST(HistoryFile, SaveAndLoadKeepTheLinesAsLoaded) {
    TempDir dir;
    const std::string path = dir.path() + "/history";
    {
        std::ofstream out(path, std::ios::binary);
        out << "ls -l\r\n"
            << "s\r\r\r\r\n"
            << "\x1b]0;x\x07\n"
            << "last";
    }
    const std::vector<std::string> loaded = Console::History::ReadHistoryFile(path);
    ASSERT_EQ(loaded, (std::vector<std::string>{"ls -l", "s", "\x1b]0;x\x07", "last"}));
    for (int round = 0; round < 3; ++round) {
        Console::History::RewriteHistoryFile(path, loaded);
        EXPECT_EQ(Console::History::ReadHistoryFile(path), loaded) << "round " << round;
    }
}

}  // namespace

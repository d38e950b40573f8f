// The scanner's files on Windows: "options.ini" in the per-user application data folder, and
// saves that replace a file as a whole.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "ini_file.h"
#include "options_setting.h"
#include "temp_dir.h"
#include "text_export.h"
#include "user_folders.h"

namespace hsweep {
namespace {

TEST(FilesWin32, OptionsFileLivesInTheApplicationDataFolder) {
    const std::string folder = UserConfigFolder();
    ASSERT_FALSE(folder.empty());
    char expected[MAX_PATH];
    ASSERT_GT(GetEnvironmentVariableA("APPDATA", expected, sizeof expected), 0u);
    EXPECT_EQ(folder, expected);
    EXPECT_EQ(LocateOptionsFile(), folder + "/Velmora/Hostsweep/options.ini");
    EXPECT_TRUE(std::filesystem::is_directory(folder + "/Velmora/Hostsweep"));
}

TEST(FilesWin32, ASaveReplacesTheFileAndLeavesNothingBehind) {
    TempDir dir;
    const std::string path = dir.path() + "/options.ini";
    WriteWholeFile(path, "old contents that are longer than the new ones\r\n");
    WriteWholeFile(path, "new");
    EXPECT_EQ(ReadWholeFile(path), "new");
    size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        ++entries;
    }
    EXPECT_EQ(entries, 1u) << "a temporary file stayed";
}

TEST(FilesWin32, FoldersReadOnlyFilesAndMissingFoldersAreRefusedAndKeepTheOldContents) {
    TempDir dir;
    const std::string kept = dir.path() + "/kept.txt";
    WriteWholeFile(kept, "kept");
    ASSERT_TRUE(SetFileAttributesA(kept.c_str(), FILE_ATTRIBUTE_READONLY));
    for (const std::string& path : {dir.path(), kept, dir.path() + "/absent/file.txt"}) {
        try {
            WriteWholeFile(path, "new");
            ADD_FAILURE() << path << " was written";
        } catch (const EFileError& error) {
            EXPECT_EQ(std::string(error.what()).rfind("Cannot write " + path + ": ", 0), 0u)
                << error.what();
        }
    }
    EXPECT_EQ(ReadWholeFile(kept), "kept");
    SetFileAttributesA(kept.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(FilesWin32, TheNullDeviceTakesASaveAndStaysADevice) {
    EXPECT_NO_THROW(WriteWholeFile("NUL", "bytes"));
    THostList list;
    list.Append("10.0.0.1");
    EXPECT_NO_THROW(ExportToFile(list, "a", "b", "NUL"));
}

}  // namespace
}  // namespace hsweep

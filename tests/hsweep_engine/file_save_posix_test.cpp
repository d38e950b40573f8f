// Saves of the scanner (export, custom list, settings) onto what is not a plain file: named
// pipes, device nodes and symbolic links made by the test.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>

#include "custom_list_file.h"
#include "ini_file.h"
#include "options_setting.h"
#include "temp_dir.h"
#include "text_export.h"

namespace hsweep {
namespace {

// Every save of the scanner, by the name it is saved under.
struct TSave {
    const char* what;
    std::function<void(const std::string& path)> save;
};

std::vector<TSave> EverySave() {
    auto list = std::make_shared<THostList>();
    list->Append("10.0.0.1");
    list->Append("10.0.0.2");
    return {
        {"export", [list](const std::string& path) { ExportToFile(*list, "a", "b", path); }},
        {"custom list", [list](const std::string& path) { SaveCustomList(*list, path); }},
        {"settings", [](const std::string& path) { SaveSettings(TOptionsSetting{}, path); }},
    };
}

bool IsKind(const std::string& path, mode_t kind) {
    struct stat seen {};
    return lstat(path.c_str(), &seen) == 0 && (seen.st_mode & S_IFMT) == kind;
}

class FileSaveTest : public ::testing::Test {
  protected:
    std::string PathOf(const std::string& name) const { return dir_.path() + "/" + name; }
    // What a save writes, as it lands in a plain file.
    std::string SavedBytes(const TSave& save) const {
        const std::string plain = PathOf("plain");
        std::remove(plain.c_str());
        save.save(plain);
        return ReadWholeFile(plain).value_or("<missing>");
    }

    // The names in a folder, sorted.
    std::vector<std::string> Entries(const std::string& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    TempDir dir_;
};

// A named pipe gets the bytes and stays a pipe; a pipe nobody reads is refused at once instead
// of holding the program; a device stays a device, also behind a link.
TEST_F(FileSaveTest, PipesAndDevicesAreWrittenIntoNotReplaced) {
    const std::string fifo = PathOf("pipe");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const TSave& save : EverySave()) {
        SCOPED_TRACE(save.what);
        const std::string expected = SavedBytes(save);
        const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
        ASSERT_GE(reader, 0);
        EXPECT_NO_THROW(save.save(fifo));
        std::string got;
        char buffer[4096];
        for (ssize_t n; (n = read(reader, buffer, sizeof buffer)) > 0;) got.append(buffer, n);
        close(reader);
        ASSERT_TRUE(IsKind(fifo, S_IFIFO)) << "the pipe was replaced";
        EXPECT_EQ(got, expected);
        try {
            save.save(fifo);
            ADD_FAILURE() << "a pipe without a reader was written";
        } catch (const EFileError& error) {
            EXPECT_NE(std::string(error.what()).find("no program reads from it"), std::string::npos)
                << error.what();
        }
        EXPECT_TRUE(IsKind(fifo, S_IFIFO));
    }
    // A null device of the test's own: only root may make one.
    const std::string null = PathOf("null");
    if (mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
        GTEST_SKIP() << "no device node can be made here: " << std::strerror(errno);
    }
    ASSERT_EQ(symlink(null.c_str(), PathOf("to-null").c_str()), 0);
    for (const TSave& save : EverySave()) {
        SCOPED_TRACE(save.what);
        for (const char* name : {"null", "to-null"}) {
            EXPECT_NO_THROW(save.save(PathOf(name))) << name;
        }
        ASSERT_TRUE(IsKind(null, S_IFCHR)) << "the device was replaced";
        EXPECT_TRUE(IsKind(PathOf("to-null"), S_IFLNK));
    }
}

// A link to a file saves that file and stays a link; the file keeps its permissions. A link to
// nothing is refused and creates nothing.
TEST_F(FileSaveTest, LinksAreFollowedOnPurposeOnly) {
    ASSERT_TRUE(std::filesystem::create_directory(PathOf("elsewhere")));
    const std::string target = PathOf("elsewhere/file");
    const std::string absent = PathOf("elsewhere/absent");
    ASSERT_EQ(symlink(target.c_str(), PathOf("link").c_str()), 0);
    ASSERT_EQ(symlink(absent.c_str(), PathOf("dangling").c_str()), 0);
    for (const TSave& save : EverySave()) {
        SCOPED_TRACE(save.what);
        const std::string expected = SavedBytes(save);
        WriteWholeFile(target, "old");
        ASSERT_EQ(chmod(target.c_str(), 0640), 0);
        save.save(PathOf("link"));
        EXPECT_TRUE(IsKind(PathOf("link"), S_IFLNK));
        EXPECT_EQ(ReadWholeFile(target), expected);
        struct stat seen {};
        ASSERT_EQ(stat(target.c_str(), &seen), 0);
        EXPECT_EQ(seen.st_mode & 07777, 0640u);
        EXPECT_THROW(save.save(PathOf("dangling")), EFileError);
        EXPECT_TRUE(IsKind(PathOf("dangling"), S_IFLNK));
        EXPECT_FALSE(std::filesystem::exists(absent));
    }
    // Only what the test made: no temporary file stays behind.
    EXPECT_EQ(Entries(dir_.path()),
              (std::vector<std::string>{"dangling", "elsewhere", "link", "plain"}));
    EXPECT_EQ(Entries(PathOf("elsewhere")), std::vector<std::string>{"file"});
}

}  // namespace
}  // namespace hsweep

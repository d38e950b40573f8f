// Line history, completion and the wildcard matcher.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/file_system.h"
#include "console/history.h"
#include "temp_dir.h"

namespace {

using Console::History::KeyHandler;
using Console::History::Parameters;

class HistoryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Console::History::Reset();
        Console::CaptureOutput(80, 24);
    }
    void TearDown() override {
        Console::History::Reset();
        Console::ResetTestSeam();
    }

    static void Accept(const std::string& line) {
        std::string copy = line;
        EXPECT_EQ(KeyHandler(Console::ENTER, copy), Console::Success);
    }
    // The line after one key.
    static std::string Press(Console::KeyClass key, std::string line = "",
                             Console::RetValues expected = Console::Changed) {
        EXPECT_EQ(KeyHandler(key, line), expected);
        return line;
    }
    static void UseCycling(bool separator = false) {
        Parameters p;
        p.PrintPartialMatches = false;
        p.AddSeparatorAfterMatch = separator;
        Console::History::SetParameters(p);
    }
};

TEST_F(HistoryTest, RecallOrder) {
    Accept("uno");
    Accept("dos");
    Accept("tres");
    // Up, Up, Down: the most recent, the one before, the one before again.
    EXPECT_EQ(Press(Console::ARROW_UP), "tres");
    EXPECT_EQ(Press(Console::ARROW_UP), "dos");
    EXPECT_EQ(Press(Console::ARROW_DOWN), "dos");
    EXPECT_EQ(Press(Console::ARROW_DOWN), "tres");
    EXPECT_EQ(Press(Console::ARROW_DOWN, "tres"), "");  // at the most recent: empty prompt
    EXPECT_EQ(Press(Console::ARROW_UP), "tres");
    EXPECT_EQ(Press(Console::ARROW_UP), "dos");
    EXPECT_EQ(Press(Console::ARROW_UP), "uno");
    EXPECT_EQ(Press(Console::ARROW_UP, "uno", Console::Unchanged), "uno");  // past the oldest
    // Accepting a line brings recall back to the most recent entry.
    Accept("cuatro");
    EXPECT_EQ(Press(Console::ARROW_UP), "cuatro");
}

TEST_F(HistoryTest, NothingToRecall) {
    EXPECT_EQ(Press(Console::ARROW_UP, "x", Console::Unchanged), "x");
    EXPECT_EQ(Press(Console::ARROW_DOWN, "x", Console::Unchanged), "x");
    Parameters p;
    p.HistoryLinesEnabled = false;
    Console::History::SetParameters(p);
    Accept("uno");
    EXPECT_EQ(Press(Console::ARROW_UP, "", Console::Unchanged), "");
}

TEST_F(HistoryTest, OtherKeysAnswers) {
    std::string line = "abc";
    EXPECT_EQ(KeyHandler(Console::ESCAPE, line), Console::Abort);
    EXPECT_EQ(KeyHandler(Console::BREAK, line), Console::Abort);
    EXPECT_EQ(KeyHandler(Console::REGULAR_KEY, line), Console::Unchanged);
    EXPECT_EQ(KeyHandler(Console::HOME, line), Console::Unchanged);
    EXPECT_EQ(line, "abc");
}

class CompletionTest : public HistoryTest {
  protected:
    void SetUp() override {
        HistoryTest::SetUp();
        dir_.AddFile("seq1.txt");
        dir_.AddFile("seq2.txt");
        dir_.AddFile("otro.dat");
        dir_.AddFolder("sub");
        dir_.AddFile("sub/a.txt");
        dir_.AddFile("sub/b.txt");
        dir_.Enter();
    }
    TempDir dir_;
};

TEST_F(CompletionTest, UniqueMatchIsInsertedAtOnce) {
    EXPECT_EQ(Press(Console::TAB, "play ot"), "play otro.dat ");  // separator after the match
    UseCycling();
    EXPECT_EQ(Press(Console::TAB, "OT"), "otro.dat");  // letter case ignored
    EXPECT_EQ(Press(Console::TAB, "seq1.txtx", Console::Unchanged), "seq1.txtx");  // too long
    EXPECT_EQ(Press(Console::TAB, "zz", Console::Unchanged), "zz");
}

TEST_F(CompletionTest, CyclingStepsThroughTheMatchesAndWraps) {
    UseCycling();
    std::string line = Press(Console::TAB, "se");
    std::vector<std::string> seen = {line};
    seen.push_back(line = Press(Console::TAB, line));
    seen.push_back(line = Press(Console::TAB, line));
    // Directory order is not sorted: whichever came first comes back third.
    EXPECT_EQ(seen[0], seen[2]);
    std::vector<std::string> pair = {seen[0], seen[1]};
    std::sort(pair.begin(), pair.end());
    EXPECT_EQ(pair, (std::vector<std::string>{"seq1.txt", "seq2.txt"}));
}

TEST_F(CompletionTest, EmptyLineCyclesThroughEveryEntry) {
    UseCycling();
    std::vector<std::string> seen;
    std::string line;
    for (int i = 0; i < 5; ++i) seen.push_back(line = Press(Console::TAB, line));
    EXPECT_EQ(seen[4], seen[0]);  // four entries, then round again
    std::vector<std::string> first_round(seen.begin(), seen.begin() + 4);
    std::sort(first_round.begin(), first_round.end());
    EXPECT_EQ(first_round, (std::vector<std::string>{"otro.dat", "seq1.txt", "seq2.txt", "sub"}));
}

TEST_F(CompletionTest, AnyOtherKeyEndsTheCycle) {
    UseCycling();
    std::string line = Press(Console::TAB, "se");
    EXPECT_EQ(Press(Console::REGULAR_KEY, line, Console::Unchanged), line);
    // A fresh completion from the word as typed: "seq1.txt" alone now matches "seq1.txt".
    EXPECT_EQ(Press(Console::TAB, "seq2"), "seq2.txt");
}

TEST_F(CompletionTest, FolderWordListsItsEntries) {
    UseCycling();
    for (const std::string sep : {"/", "\\"}) {
        const std::string first = Press(Console::TAB, "sub" + sep);
        const std::string second = Press(Console::TAB, first);
        std::vector<std::string> both = {first, second};
        std::sort(both.begin(), both.end());
        EXPECT_EQ(both, (std::vector<std::string>{"sub" + sep + "a.txt", "sub" + sep + "b.txt"}))
            << sep;
        Press(Console::HOME, "", Console::Unchanged);  // ends the cycle
    }
    // Folder names get no trailing separator.
    EXPECT_EQ(Press(Console::TAB, "su"), "sub");
}

TEST_F(CompletionTest, WildcardRestrictsFilesButNotFolders) {
    Parameters p;
    p.PrintPartialMatches = false;
    p.AddSeparatorAfterMatch = false;
    p.FilenameWildcard = "*.TXT";
    Console::History::SetParameters(p);
    std::vector<std::string> seen;
    std::string line;
    for (int i = 0; i < 3; ++i) seen.push_back(line = Press(Console::TAB, line));
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<std::string>{"seq1.txt", "seq2.txt", "sub"}));
}

TEST_F(CompletionTest, ListingOnOneRowWhenItFits) {
    std::string line = "se";
    EXPECT_EQ(KeyHandler(Console::TAB, line), Console::Unchanged);
    EXPECT_EQ(line, "se");
    const std::string out = Console::CapturedOutput();
    // Total 18 < 80: both names, each followed by one blank, on one row after a line break.
    EXPECT_TRUE(out == "\nseq1.txt seq2.txt \n" || out == "\nseq2.txt seq1.txt \n") << out;
}

TEST_F(CompletionTest, ListingInColumnsWhenItDoesNot) {
    TempDir wide;
    for (int i = 0; i < 10; ++i) wide.AddFile("file_number_" + std::to_string(i) + ".txt");
    wide.Enter();
    Console::CaptureOutput(60, 24);  // Longest 18, so three columns; Total 180 >= 60
    std::string line = "file";
    EXPECT_EQ(KeyHandler(Console::TAB, line), Console::Unchanged);
    const std::string out = Console::CapturedOutput();
    std::vector<std::string> rows;
    std::size_t start = 1;  // after the leading line break
    ASSERT_EQ(out[0], '\n');
    for (std::size_t nl; (nl = out.find('\n', start)) != std::string::npos; start = nl + 1) {
        rows.push_back(out.substr(start, nl - start));
    }
    ASSERT_EQ(rows.size(), 4u);  // 3 + 3 + 3 + 1, the incomplete row ended too
    for (int r = 0; r < 3; ++r) EXPECT_EQ(rows[r].size(), 54u) << rows[r];
    EXPECT_EQ(rows[3].size(), 18u);
    EXPECT_EQ(rows[0].substr(0, 12), "file_number_");
    EXPECT_EQ(rows[0][17], ' ');
}

TEST_F(CompletionTest, UnreadableFolderGivesNoCandidates) {
    EXPECT_TRUE(Parameters::AutocompleteFiles({"missing/"}).empty());
    EXPECT_EQ(Press(Console::TAB, "missing/x", Console::Unchanged), "missing/x");
}

TEST_F(HistoryTest, HistoryFileIsLoadedAppendedAndKeptShort) {
    TempDir dir;
    dir.AddFile("hist", "viejo1\nviejo2\n");
    dir.Enter();
    Parameters p;
    p.SaveHistoryOnFile = true;
    p.HistoryFilename = "hist";
    p.MaxHistoryLinesOnFile = 3;
    Console::History::SetParameters(p);
    // Loaded on the first key: the file's last line is the most recent.
    EXPECT_EQ(Press(Console::ARROW_UP), "viejo2");
    EXPECT_EQ(Press(Console::ARROW_UP), "viejo1");
    Accept("nuevo1");
    EXPECT_EQ(dir.Read("hist"), "viejo1\nviejo2\nnuevo1\n");
    Accept("nuevo2");  // four lines now: the file keeps the three most recent
    EXPECT_EQ(dir.Read("hist"), "viejo2\nnuevo1\nnuevo2\n");
    EXPECT_EQ(Press(Console::ARROW_UP), "nuevo2");
    // The list in memory is not shortened.
    for (const char* expected : {"nuevo1", "viejo2", "viejo1"}) {
        EXPECT_EQ(Press(Console::ARROW_UP), expected);
    }
}

TEST_F(HistoryTest, OverlongLineEndsTheLoading) {
    TempDir dir;
    dir.AddFile("hist", "primera\n" + std::string(1100, 'x') + "\nultima\n");
    dir.Enter();
    Parameters p;
    p.SaveHistoryOnFile = true;
    p.HistoryFilename = "hist";
    Console::History::SetParameters(p);
    EXPECT_EQ(Press(Console::ARROW_UP), "primera");
    EXPECT_EQ(Press(Console::ARROW_UP, "primera", Console::Unchanged), "primera");
}

TEST_F(HistoryTest, ReadLineWithTheHandler) {
    Accept("anterior");
    Console::ScriptInput("x\x1b[A\r");
    std::string line;
    EXPECT_TRUE(Console::ReadLine(line, "Archivo: ", KeyHandler));
    EXPECT_EQ(line, "anterior");
    Console::ScriptInput("abc\x1b");
    EXPECT_FALSE(Console::ReadLine(line, "Archivo: ", KeyHandler));
    EXPECT_EQ(line, "abc");
}

TEST(Wildcard, MatchesAsTheConsoleAlwaysHas) {
    struct Case {
        const char* name;
        const char* pattern;
        bool expected;
    } cases[] = {
        {"seq1.txt", "*.*", true},
        {"README", "*.*", true},
        {"seq1.txt", "*.txt", true},
        {"SEQ1.TXT", "*.txt", true},
        {"seq1.txt", "seq?.txt", true},
        {"seq10.txt", "seq?.txt", false},
        {"seq1.txt", "*.dat", false},
        {"a.b.c", "*.c", true},
        {"abc", "a*b*c", true},
        {"abbbc", "a*b*c", true},
        {"ac", "a*b*c", false},
        {"", "*", true},
        {"x", "", false},
        {"", "", true},
        {"abc", "abc*", true},
        {"mississippi", "*sip*", true},
        {"a", "??", false},
        {"\xa4"
         "and\xa3",
         "*", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileSystem::match_filename(c.name, c.pattern, false), c.expected)
            << c.name << " ~ " << c.pattern;
    }
    EXPECT_STREQ(FileSystem::match_all_files(), "*.*");
}

TEST(FileSystemHelpers, ListingAndBasename) {
    TempDir dir;
    dir.AddFile("only.txt");
    std::vector<std::string> names;
    for (const char* n = FileSystem::get_first_file(dir.path().c_str()); n;
         n = FileSystem::get_next_file()) {
        names.push_back(n);
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".", "..", "only.txt"}));
    EXPECT_EQ(FileSystem::get_next_file(), nullptr);  // no listing in progress
    EXPECT_EQ(FileSystem::get_first_file((dir.path() + "/none").c_str()), nullptr);
    EXPECT_TRUE(FileSystem::isdir(dir.path().c_str()));
    EXPECT_FALSE(FileSystem::isdir((dir.path() + "/only.txt").c_str()));
    const char* path = "a/b\\c.txt";
    EXPECT_EQ(FileSystem::basename(path), path + 4);
    EXPECT_STREQ(FileSystem::basename("plain"), "plain");
    EXPECT_STREQ(FileSystem::basename("dir/"), "");
}

}  // namespace

// Reading sequence files: line rules, directives, included and generated files, failures.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "play.h"
#include "sequence_fixture.h"
#include "state.h"

namespace {

using Lines = std::vector<std::string>;

class PlayFileTest : public SequenceTest {};

TEST_F(PlayFileTest, LineRules) {
    struct Case {
        const char* name;
        std::string file;
        Lines expected;
    };
    const Case cases[] = {
        {"trailing separators are cut, SUB included", "*  \t\r\x0c\x1a\nb\r\n", {"*", "b"}},
        {"leading blanks stay", "  a\n\tb\n", {"  a", "\tb"}},
        {"empty and blank lines are skipped", "\n   \n\t\r\na\n", {"a"}},
        {"comments are skipped",
         "// comentario\n//\na // no es comentario\n",
         {"a // no es comentario"}},
        {"field separators and code page 850 bytes pass",
         "b\x1c\x82xito\x1c"
         "1\n",
         {"b\x1c\x82xito\x1c"
          "1"}},
        {"last line without a line end", "a\nb", {"a", "b"}},
        {"a NUL byte ends the line", std::string("ab\0cd\ne\n", 8), {"ab", "e"}},
        {"unknown directives are ignored", "..nada\n..\n...\na\n", {"a"}},
        {"keywords are case-insensitive prefixes", "a\n..ABORTAR ya\nb\n", {"a"}},
        {"a directive wants the two dots first", " ..abort\n.abort\n", {" ..abort", ".abort"}},
        {"include or awk without a name is ignored", "..include\n..awk\n..include \na\n", {"a"}},
        {"511 characters fit", std::string(511, 'x') + "\n", {std::string(511, 'x')}},
        {"trailing blanks do not count",
         std::string(511, 'x') + "     \n",
         {std::string(511, 'x')}},
        {"a long comment is skipped whole", "//" + std::string(900, 'c') + "\na\n", {"a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        Write("f.seq", c.file);
        EXPECT_EQ(Play("f.seq"), 0);
        EXPECT_EQ(sent, c.expected);
    }
}

TEST_F(PlayFileTest, AnOverlongCommandIsRefusedInsteadOfSentInPieces) {
    Write("f.seq", "a\n" + std::string(512, 'x') + "\nb\n");
    EXPECT_EQ(Play("f.seq"), -1);
    EXPECT_EQ(sent, Lines{"a"});
    EXPECT_EQ(StopOfPlayback().reason, "línea de más de 511 caracteres");
    EXPECT_EQ(StopOfPlayback().file, "f.seq");
    EXPECT_EQ(StopOfPlayback().line, 2u);
}

TEST_F(PlayFileTest, MissingFileFailsWithItsName) {
    EXPECT_EQ(Play("nada.seq"), -1);
    EXPECT_NE(Screen().find("No se puede abrir el archivo nada.seq\n"
                            "Presione una tecla para continuar...\n"),
              std::string::npos);
    dir_.AddFolder("carpeta");
    EXPECT_EQ(Play("carpeta"), -1) << "a folder is not a sequence";
}

TEST_F(PlayFileTest, KeepAliveCounterIsResetForEveryLine) {
    Write("f.seq", "// nada\n");
    KeepAliveCounter = 7;
    EXPECT_EQ(Play("f.seq"), 0);
    EXPECT_EQ(KeepAliveCounter, 0);
}

TEST_F(PlayFileTest, AbortInAnIncludedFileEndsOnlyThatFile) {
    Write("main.seq", "A\n..include sub.seq\nC\n..Abort\nD\n");
    Write("sub.seq", "B1\n..abort\nB2\n");
    EXPECT_EQ(Play("main.seq"), 0);
    EXPECT_EQ(sent, (Lines{"A", "B1", "C"}));
}

TEST_F(PlayFileTest, IncludesAreRelativeToTheIncludingFile) {
    dir_.AddFolder("dir/deeper");
    Write("sub.seq", "de la carpeta actual\n");
    Write("dir/sub.seq", "de dir\n..include deeper/sub.seq\n");
    Write("dir/deeper/sub.seq", "de dir/deeper\n..include " + dir_.path() + "/abs.seq\n");
    Write("abs.seq", "absoluto\n");
    Write("dir/main.seq", "..include sub.seq\n");
    Write("main.seq", "..include sub.seq\n");

    EXPECT_EQ(Play("dir/main.seq"), 0);
    EXPECT_EQ(sent, (Lines{"de dir", "de dir/deeper", "absoluto"}));
    sent.clear();
    EXPECT_EQ(Play("main.seq"), 0) << "a top file without folder includes from the current one";
    EXPECT_EQ(sent, Lines{"de la carpeta actual"});
}

TEST_F(PlayFileTest, NestingStopsAtElevenLevels) {
    for (int i = 1; i <= 12; ++i) {
        Write("f" + std::to_string(i) + ".seq",
              "X" + std::to_string(i) + "\n..include f" + std::to_string(i + 1) + ".seq\nY\n");
    }
    EXPECT_EQ(Play("f1.seq"), 0);
    // Eleven levels send their X; the eleventh cannot include and ends there, the ten below
    // it go on with Y.
    Lines expected;
    for (int i = 1; i <= 11; ++i) expected.push_back("X" + std::to_string(i));
    expected.insert(expected.end(), 10, "Y");
    EXPECT_EQ(sent, expected);
    EXPECT_EQ(CountOnScreen("\nExcede de 12 niveles de anidamiento !!\n"
                            "Presione una tecla para continuar...\n"),
              1);
    EXPECT_EQ(RecurseLevel, 1);

    Restart();
    escape_after_sends = 11;  // ESC at the message stops everything
    EXPECT_EQ(Play("f1.seq"), -1);
    EXPECT_EQ(sent.size(), 11u);
    EXPECT_EQ(StopOfPlayback().reason, "se presionó ESC");
    EXPECT_EQ(StopOfPlayback().line, 2u);
}

TEST_F(PlayFileTest, AFileThatIncludesItselfIsRefused) {
    struct Case {
        const char* name;
        const char* main;
        const char* other;
    };
    const Case cases[] = {
        {"directly", "A\n..include main.seq\n..include main.seq\n..include main.seq\nB\n", ""},
        {"through another file", "A\n..include other.seq\nB\n", "C\n..include ./main.seq\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Write("main.seq", c.main);
        Write("other.seq", c.other);
        EXPECT_EQ(Play("main.seq"), -1);
        EXPECT_EQ(sent, std::string(c.other).empty() ? Lines{"A"} : (Lines{"A", "C"}));
        EXPECT_EQ(CountOnScreen("Excede"), 0);
        EXPECT_NE(StopOfPlayback().reason.find("main.seq se incluye a sí mismo"),
                  std::string::npos);
        EXPECT_EQ(RecurseLevel, 1);
    }
}

TEST_F(PlayFileTest, AFailingCommandStopsEveryLevel) {
    Write("main.seq", "A\n..include sub.seq\nD\n");
    Write("sub.seq", "..beginloop\nB\nF\nC\n..endloop 3\nE\n");
    failing_command = "F";
    EXPECT_EQ(Play("main.seq"), -1);
    EXPECT_EQ(sent, (Lines{"A", "B", "F"}));

    sent.clear();
    InitPlaying();
    Write("main.seq", "A\n..include sub.seq\nD\n");
    Write("sub.seq", "B\nF\nC\n");
    EXPECT_EQ(Play("main.seq"), -1);
    EXPECT_EQ(sent, (Lines{"A", "B", "F"}));
}

TEST_F(PlayFileTest, AMissingIncludedFileStopsThePlayback) {
    Write("main.seq", "A\n..include falta.seq\nB\n");
    EXPECT_EQ(Play("main.seq"), -1);
    EXPECT_EQ(sent, Lines{"A"});
    EXPECT_NE(Screen().find("No se puede abrir el archivo " + dir_.path() + "/falta.seq\n"),
              std::string::npos);
}

TEST_F(PlayFileTest, AwkOutputIsPlayedAsANestedLevel) {
    dir_.AddFolder("tmp");
    setenv("TMPDIR", (dir_.path() + "/tmp").c_str(), 1);
    Write("gen.awk", "BEGIN { for (i = 1; i <= 3; i++) printf \"b\\034%d\\n\", i }\n");
    Write("main.seq", "A\n..awk gen.awk\nC\n");
    EXPECT_EQ(Play("main.seq"), 0);
    unsetenv("TMPDIR");
    EXPECT_EQ(sent, (Lines{"A",
                           "b\x1c"
                           "1",
                           "b\x1c"
                           "2",
                           "b\x1c"
                           "3",
                           "C"}));
    EXPECT_TRUE(std::filesystem::is_empty(dir_.path() + "/tmp")) << "the output is removed";
    EXPECT_FALSE(std::filesystem::exists(dir_.path() + "/tallyterm.awk"));
}

TEST_F(PlayFileTest, NestedAwkLevelsReadOnlyTheirOwnOutput) {
    // The inner output is longer than the outer one and comes in its middle: a shared output
    // file would be torn under the outer level.
    Write("outer.awk",
          "BEGIN { for (i = 0; i < 60; i++) { if (i == 37) print \"..awk inner.awk\";"
          " printf \"O%03d\\n\", i } }\n");
    Write("inner.awk", "BEGIN { for (i = 0; i < 700; i++) printf \"I%03d\\n\", i }\n");
    Write("main.seq", "..awk outer.awk\nfin\n");
    EXPECT_EQ(Play("main.seq"), 0);
    Lines expected;
    char line[8];
    for (int i = 0; i < 60; ++i) {
        if (i == 37) {
            for (int j = 0; j < 700; ++j) {
                std::snprintf(line, sizeof line, "I%03d", j);
                expected.push_back(line);
            }
        }
        std::snprintf(line, sizeof line, "O%03d", i);
        expected.push_back(line);
    }
    expected.push_back("fin");
    EXPECT_EQ(sent, expected);
}

TEST_F(PlayFileTest, AwkArgumentsReachAwkUnchangedWithoutAShell) {
    // Shell syntax in the name is only part of a (missing) file name for awk.
    Write("main.seq", "..awk gen.awk; echo hola > pwned\nB\n");
    EXPECT_EQ(Play("main.seq"), -1) << "awk fails on the missing file, and stops the playback";
    EXPECT_FALSE(std::filesystem::exists(dir_.path() + "/pwned"));
    EXPECT_TRUE(sent.empty());
}

TEST_F(PlayFileTest, AwkScriptCallingItselfStopsAtTheNestingLimit) {
    Write("self.awk", "BEGIN { print \"X\"; print \"..awk self.awk\" }\n");
    Write("main.seq", "..awk self.awk\nfin\n");
    EXPECT_EQ(Play("main.seq"), 0);
    Lines expected(10, "X");  // levels 2 to 11
    expected.push_back("fin");
    EXPECT_EQ(sent, expected);
    EXPECT_EQ(CountOnScreen("Excede de 12 niveles de anidamiento !!"), 1);
}

TEST_F(PlayFileTest, MissingAwkIsReportedAndStopsThePlayback) {
    const std::string saved = std::getenv("PATH") ? std::getenv("PATH") : "";
    dir_.AddFolder("bin-sin-awk");
    setenv("PATH", (dir_.path() + "/bin-sin-awk").c_str(), 1);
    Write("gen.awk", "BEGIN { print \"A\" }\n");
    Write("main.seq", "..awk gen.awk\nB\n");
    const int result = Play("main.seq");
    setenv("PATH", saved.c_str(), 1);
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(sent.empty());
    EXPECT_NE(
        Screen().find("No se puede ejecutar awk con gen.awk (awk: No such file or directory)"),
        std::string::npos)
        << Screen();
}

}  // namespace

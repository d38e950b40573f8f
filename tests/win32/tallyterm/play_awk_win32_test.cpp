// The ..awk directive on Windows: awk.exe started with CreateProcess, found on PATH only, its
// script name one argument whatever it holds, its input the NUL device, its output played.
// awk.exe is a stand-in (awk_stand_in.cpp) that prints its script.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "sequence_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// PATH set for one test, put back afterwards.
class PathFor {
  public:
    explicit PathFor(const std::string& value) {
        if (const char* old = std::getenv("PATH")) saved_ = old;
        _putenv_s("PATH", value.c_str());
    }
    ~PathFor() { _putenv_s("PATH", saved_.c_str()); }

  private:
    std::string saved_;
};

class PlayAwkWin32Test : public SequenceTest {
  protected:
    // A folder holding the stand-in as awk.exe.
    std::string AwkFolder(const std::string& name) const {
        dir_.AddFolder(name);
        const std::string folder = dir_.path() + "/" + name;
        std::filesystem::copy_file(AWK_STAND_IN, folder + "/awk.exe");
        return folder;
    }
};

TEST_F(PlayAwkWin32Test, OutputOfAwkIsPlayedAsANestedLevel) {
    PathFor path(AwkFolder("bin"));
    Write("gen.awk",
          "b\x1c"
          "1\nb\x1c"
          "2\n");
    Write("main.seq", "A\n..awk gen.awk\nC\n");
    EXPECT_EQ(Play("main.seq"), 0) << Screen();
    EXPECT_EQ(sent, (Lines{"A",
                           "b\x1c"
                           "1",
                           "b\x1c"
                           "2",
                           "C"}))
        << "ENTRADA would mean that awk read something other than the NUL device";
}

TEST_F(PlayAwkWin32Test, ScriptNameReachesAwkAsOneArgumentWithoutAShell) {
    PathFor path(AwkFolder("bin"));
    // Blanks and what cmd.exe would read as its own syntax, all part of one file name.
    const std::string script = "mi script & echo hola ^ %PATH%.awk";
    Write(script, "de awk\n");
    Write("main.seq", "..awk " + script + "\nB\n");
    EXPECT_EQ(Play("main.seq"), 0) << Screen();
    EXPECT_EQ(sent, (Lines{"de awk", "B"}));
}

TEST_F(PlayAwkWin32Test, AwkOnlyInTheCurrentFolderIsNotRunAndTheReasonIsShown) {
    // An awk.exe beside the sequence files is not one the operator installed.
    std::filesystem::copy_file(AWK_STAND_IN, dir_.path() + "/awk.exe");
    dir_.AddFolder("vacia");
    PathFor path(dir_.path() + "/vacia");
    Write("gen.awk", "A\n");
    Write("main.seq", "..awk gen.awk\nB\n");
    EXPECT_EQ(Play("main.seq"), -1);
    EXPECT_TRUE(sent.empty());
    EXPECT_NE(Screen().find("No se puede ejecutar awk con gen.awk (awk.exe no está en ninguna "
                            "carpeta del PATH; instale awk y agregue su carpeta al PATH)"),
              std::string::npos)
        << Screen();
}

}  // namespace

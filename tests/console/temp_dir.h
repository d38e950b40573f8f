// A fresh temporary folder for one test, removed with everything in it afterwards; can also
// make it the current directory for the test's duration.
#ifndef TESTS_CONSOLE_TEMP_DIR_H
#define TESTS_CONSOLE_TEMP_DIR_H

#include <string>

class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    // Creates a file (with `content`) or a folder below the temporary folder.
    void AddFile(const std::string& name, const std::string& content = "") const;
    void AddFolder(const std::string& name) const;
    std::string Read(const std::string& name) const;
    // Makes the folder the current directory until destruction.
    void Enter();

  private:
    std::string path_;
    std::string previous_cwd_;
};

#endif

// Where the file choosers open: in the folder the user last chose a file in, else the home
// folder (never the program's working folder).
#pragma once

#include <string>
#include <utility>

namespace hsweep::ui {

class TFileFolders {
  public:
    explicit TFileFolders(std::string home) : home_(std::move(home)) {}
    const std::string& StartFolder() const { return last_.empty() ? home_ : last_; }
    // A file was chosen: its folder is where the next chooser opens.
    void Chosen(const std::string& path);

  private:
    std::string home_;
    std::string last_;
};

}  // namespace hsweep::ui

#include "file_folders.h"

namespace hsweep::ui {

void TFileFolders::Chosen(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    if (slash == std::string::npos) return;
    last_ = slash == 0 ? path.substr(0, 1) : path.substr(0, slash);
}

}  // namespace hsweep::ui

#include <filesystem>
#include <system_error>

#include "options_setting.h"
#include "user_folders.h"

namespace hsweep {

std::string LocateOptionsFile() {
    namespace fs = std::filesystem;
    const std::string programFolder = ProgramFolder();
    const std::string configFolder = UserConfigFolder();
    std::string folder = configFolder + "/Velmora/Hostsweep/";
    std::error_code error;
    bool usable = !configFolder.empty();
    if (usable) {
        fs::create_directories(folder, error);
        usable = fs::is_directory(folder, error);
    }
    if (!usable) folder = programFolder + "/";
    const std::string file = folder + "options.ini";
    const std::string preset = programFolder + "/options.ini";
    if (!fs::exists(file, error) && fs::exists(preset, error)) {
        fs::copy_file(preset, file, error);  // no preset copied: the defaults serve
    }
    return file;
}

}  // namespace hsweep

// Where "options.ini" lives on Linux: the base-directory rules of the desktop.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "options_setting.h"
#include "temp_dir.h"

namespace hsweep {
namespace {

// Sets an environment variable for one test and puts the old value back.
class TEnvironmentValue {
  public:
    explicit TEnvironmentValue(const char* name) : name_(name) {
        if (const char* value = std::getenv(name)) old_ = value;
    }
    ~TEnvironmentValue() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    void Set(const std::string& value) const { setenv(name_, value.c_str(), 1); }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(OptionsFolderLinux, OptionsFileLivesInThePerUserConfigurationFolder) {
    TempDir dir;
    TEnvironmentValue config("XDG_CONFIG_HOME");
    config.Set(dir.path());
    EXPECT_EQ(LocateOptionsFile(), dir.path() + "/Velmora/Hostsweep/options.ini");
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() + "/Velmora/Hostsweep"));
}

// Without XDG_CONFIG_HOME, or with a relative one (which the base-directory rules ignore), the
// folder is ~/.config.
TEST(OptionsFolderLinux, OptionsFolderFallsBackToTheHomeConfigFolder) {
    TempDir dir;
    TEnvironmentValue home("HOME");
    TEnvironmentValue config("XDG_CONFIG_HOME");
    home.Set(dir.path());
    for (const char* value : {"", "relative/folder"}) {
        config.Set(value);
        EXPECT_EQ(LocateOptionsFile(), dir.path() + "/.config/Velmora/Hostsweep/options.ini")
            << value;
    }
}

}  // namespace
}  // namespace hsweep

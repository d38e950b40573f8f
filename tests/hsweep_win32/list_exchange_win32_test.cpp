// The window's half of the list exchange with the Linux build (list-exchange-test): a custom
// list saved here is opened there, and one saved there is opened here. The folder of the
// exchange comes in HSWEEP_EXCHANGE_FOLDER; without it the tests have nothing to do.
#include <cstdlib>
#include <fstream>

#include "commands.h"
#include "options_setting.h"
#include "window_fixture_win32.h"
#include "window_kit_win32.h"

namespace hsweep::win32::test {
namespace {

using ui::TCommand;

class ListExchangeTest : public WindowTest {
  protected:
    void SetUp() override {
        const char* folder = std::getenv("HSWEEP_EXCHANGE_FOLDER");
        if (!folder || !*folder) GTEST_SKIP() << "run by list-exchange-test";
        exchange_ = folder;
        WindowTest::SetUp();
    }

    // No name look-ups: the addresses are all the exchange is about.
    void OpenAddressesOnly(const char* first, const char* end) {
        Open([&](TOptionsSetting& settings) {
            settings.FirstIP = first;
            settings.EndIP = end;
            settings.OnlyScanIP = true;
        });
    }

    // The rows as the window shows them, one address a line, for the script to compare.
    void WriteShownRows(const std::string& name) {
        std::ofstream out(exchange_ / name, std::ios::binary);
        for (const auto& address : ShownAddresses(*window_)) out << address << '\n';
        ASSERT_TRUE(out.good()) << (exchange_ / name).string();
    }

    std::filesystem::path exchange_;
};

TEST_F(ListExchangeTest, SavesAListForLinux) {
    OpenAddressesOnly("127.0.0.1", "127.0.0.4");
    Click(window_->Control("bStartScan"));
    ASSERT_TRUE(WaitIdle());
    // Descending, so that the file's order is not merely the address order the loader might
    // produce by itself.
    ClickColumn(*window_, 0);
    window_->RefreshList();
    ASSERT_EQ(ShownAddresses(*window_),
              (std::vector<std::string>{"127.0.0.4", "127.0.0.3", "127.0.0.2", "127.0.0.1"}));
    // Saving is a command of the custom list. Without the extension: the window adds ".lst".
    Click(window_->Control("cbCustomIPList"));
    desktop_.Files.push_back((exchange_ / "windows").string());
    Command(TCommand::SaveCustomList);
    EXPECT_TRUE(desktop_.Errors.empty()) << desktop_.Errors.front();
    EXPECT_TRUE(std::filesystem::exists(exchange_ / "windows.lst"));
    WriteShownRows("windows-rows.txt");
}

TEST_F(ListExchangeTest, OpensAListFromLinux) {
    OpenAddressesOnly("127.0.0.1", "127.0.0.1");
    desktop_.Files.push_back((exchange_ / "linux.lst").string());
    Command(TCommand::LoadCustomList);
    ASSERT_TRUE(WaitIdle());
    EXPECT_TRUE(desktop_.Errors.empty()) << desktop_.Errors.front();
    window_->RefreshList();
    EXPECT_GT(ListView_GetItemCount(window_->ListView()), 0);
    WriteShownRows("linux-rows-in-window.txt");
}

}  // namespace
}  // namespace hsweep::win32::test

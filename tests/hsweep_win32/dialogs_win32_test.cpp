// The Options, Add New IP and About dialogs opened from the main window, driven while they
// show, and the system's message box with the program's caption.
#include <thread>

#include "about_dialog_win32.h"
#include "add_new_ip.h"
#include "images_win32.h"
#include "options_setting.h"
#include "web_pages.h"
#include "window_fixture_win32.h"
#include "window_kit_win32.h"
#include "window_texts.h"

namespace hsweep::win32::test {
namespace {

using ui::TCommand;

std::string Text(TDialogFrame& dialog, const char* name) {
    return WindowText(dialog.Item(dialog.IdOf(name)));
}

void SetText(TDialogFrame& dialog, const char* name, const std::string& text) {
    SetWindowTextUtf8(dialog.Item(dialog.IdOf(name)), text);
}

void PressButton(TDialogFrame& dialog, int id) {
    SendMessageW(dialog.Item(id), BM_CLICK, 0, 0);
}

TEST_F(WindowTest, OptionsShowTheSettingsKeepLimitsResetToDefaultsAndSave) {
    Open([](TOptionsSetting& settings) { settings.ScanThread = 7; });
    int opened = 0;
    TDialogFrame::ShownHook() = [&](TDialogFrame& dialog) {
        ++opened;
        EXPECT_EQ(WindowText(dialog.Handle()), ui::kOptionsTitle);
        EXPECT_EQ(Text(dialog, "bOK"), ui::kOkButton);
        EXPECT_EQ(Text(dialog, "bCancel"), ui::kCancelButton);
        EXPECT_EQ(Text(dialog, "bDefault"), ui::kDefaultButton);
        EXPECT_EQ(Text(dialog, "bShowPortDetails"), ui::kShowPortDetailsButton);
        EXPECT_EQ(Text(dialog, "cbScanPort"), ui::kScanPortBox);
        EXPECT_FALSE(IsWindowVisible(dialog.Item(dialog.IdOf("cbShowDeadHost"))));
        RECT client{};
        GetClientRect(dialog.Handle(), &client);
        EXPECT_EQ(client.right, Scaled(336));
        EXPECT_EQ(client.bottom, Scaled(318));
        if (opened == 1) {
            EXPECT_EQ(Text(dialog, "seScanThread"), "7");
            EXPECT_EQ(Text(dialog, "ePort"), kDefaultPortList);
            Screenshot(dialog.Handle(), "hsweep_win32_options");
            // Beyond the limit: held at 100 once the field is left; Default resets all.
            SetText(dialog, "seScanThread", "500");
            SetFocus(dialog.Item(dialog.IdOf("ePort")));
            EXPECT_EQ(Text(dialog, "seScanThread"), "100");
            PressButton(dialog, dialog.IdOf("bDefault"));
            EXPECT_EQ(Text(dialog, "seScanThread"), "40");
            EXPECT_EQ(Text(dialog, "seIPTimeout"), "2000");
            EXPECT_EQ(Text(dialog, "sePortTimeout"), "100");
            PressButton(dialog, IDCANCEL);
            return;
        }
        // The up-down steps the IP time-out by 1000.
        SendMessageW(dialog.Item(dialog.IdOf("seIPTimeout") + 50), UDM_SETPOS32, 0, 3000);
        EXPECT_EQ(Text(dialog, "seIPTimeout"), "3000");
        PressButton(dialog, dialog.IdOf("bShowPortDetails"));
        SetText(dialog, "seScanThread", "12");
        SendMessageW(dialog.Item(dialog.IdOf("cbScanPort")), BM_CLICK, 0, 0);
        PressButton(dialog, IDOK);
    };
    Command(TCommand::Options);
    EXPECT_EQ(window_->Settings().ScanThread, 7);  // Cancel changed nothing
    Command(TCommand::Options);
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(window_->Settings().ScanThread, 12);
    EXPECT_EQ(window_->Settings().IPTimeout, 3000);
    EXPECT_TRUE(window_->Settings().ScanPort);
    ASSERT_EQ(desktop_.Pages.size(), 1u);
    EXPECT_EQ(desktop_.Pages[0], ui::PortDetailsAddress());
    const TOptionsSetting saved = LoadSettings(settingsPath_);
    EXPECT_EQ(saved.ScanThread, 12);
    EXPECT_TRUE(saved.ScanPort);
}

TEST_F(WindowTest, AddNewIPTakesATypedAddressAndRefusesDuplicates) {
    Open();
    EXPECT_FALSE(IsWindowEnabled(window_->Control("bAddNewIP")));
    SendMessageW(window_->Control("cbCustomIPList"), BM_CLICK, 0, 0);
    ASSERT_TRUE(IsWindowEnabled(window_->Control("bAddNewIP")));
    int opened = 0;
    TDialogFrame::ShownHook() = [&](TDialogFrame& dialog) {
        ++opened;
        EXPECT_EQ(WindowText(dialog.Handle()), ui::kAddNewIPTitle);
        EXPECT_EQ(Text(dialog, "bOK"), ui::kOkButton);
        // The preset (the start field) is selected in the first octet, ready to be typed over.
        DWORD from = 0, to = 0;
        SendMessageW(GetFocus(), EM_GETSEL, reinterpret_cast<WPARAM>(&from),
                     reinterpret_cast<LPARAM>(&to));
        EXPECT_EQ(from, 0u);
        EXPECT_EQ(to, 3u);
        if (opened == 1) Screenshot(dialog.Handle(), "hsweep_win32_add_new_ip");
        Type("127.0.0.77");
        if (opened == 2) {
            // The same address again: told, and the dialog stays until Cancel.
            PressButton(dialog, IDOK);
            EXPECT_TRUE(IsWindow(dialog.Handle()));
            PressButton(dialog, IDCANCEL);
            return;
        }
        // Enter presses OK.
        Press(VK_RETURN, L'\r');
    };
    Click(window_->Control("bAddNewIP"));
    window_->RefreshList();
    ASSERT_EQ(ListView_GetItemCount(window_->ListView()), 1);
    EXPECT_EQ(window_->ShownText(0, 0), "127.0.0.77");
    EXPECT_EQ(window_->ShownMarkImage(0), MarkImage(ui::TRowMark::NotScanned));
    Command(TCommand::AddNewIP);
    EXPECT_EQ(opened, 2);
    ASSERT_EQ(desktop_.Told.size(), 1u);
    EXPECT_EQ(desktop_.Told[0], kDuplicateAddressText);
    EXPECT_EQ(ListView_GetItemCount(window_->ListView()), 1);
}

TEST_F(WindowTest, AboutShowsTheProductAndOpensItsPage) {
    Open();
    bool shown = false;
    TDialogFrame::ShownHook() = [&](TDialogFrame& dialog) {
        shown = true;
        EXPECT_EQ(WindowText(dialog.Handle()), ui::kAboutTitle);
        EXPECT_EQ(Text(dialog, "lbProduct"), ui::kProductName);
        EXPECT_EQ(Text(dialog, "lbVersion"), ui::kVersionLine);
        EXPECT_EQ(Text(dialog, "lbContact"), ui::MakerContactLine());
        // The banner spans the dialog.
        RECT banner{}, client{};
        GetClientRect(dialog.Item(dialog.IdOf("imgBanner")), &banner);
        GetClientRect(dialog.Handle(), &client);
        EXPECT_EQ(banner.right, client.right);
        Screenshot(dialog.Handle(), "hsweep_win32_about");
        NMLINK click{};
        click.hdr.hwndFrom = dialog.Item(dialog.IdOf("lbWebAddress"));
        click.hdr.idFrom = static_cast<UINT_PTR>(dialog.IdOf("lbWebAddress"));
        click.hdr.code = NM_CLICK;
        SendMessageW(dialog.Handle(), WM_NOTIFY, click.hdr.idFrom,
                     reinterpret_cast<LPARAM>(&click));
        PressButton(dialog, IDOK);
    };
    Command(TCommand::About);
    EXPECT_TRUE(shown);
    ASSERT_EQ(desktop_.Pages.size(), 1u);
    EXPECT_EQ(desktop_.Pages[0], ui::HomePageAddress());
}

TEST(MessageBoxTest, MessageBoxesCarryTheProgramsCaption) {
    // The system's box, found by its caption and answered from another thread.
    std::thread answer([] {
        for (int i = 0; i < 600; ++i) {
            if (HWND box = FindWindowW(L"#32770", Wide(ui::kCaption).c_str())) {
                PostMessageW(box, WM_COMMAND, IDNO, 0);
                return;
            }
            Sleep(50);
        }
    });
    TWindowsDesktop desktop;
    const bool yes = desktop.AskYesNo(nullptr, ui::kSaveListQuestion);
    answer.join();
    EXPECT_FALSE(yes);
}

}  // namespace
}  // namespace hsweep::win32::test

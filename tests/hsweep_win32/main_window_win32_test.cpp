// The Windows main window driven through its messages: captions from the shared command table,
// a loopback scan that fills, sorts, exports and saves the list, Start and Stop as one toggle,
// placement and settings.
#include <fstream>
#include <sstream>

#include "commands.h"
#include "custom_list_file.h"
#include "dialog_frame_win32.h"
#include "images_win32.h"
#include "options_setting.h"
#include "window_fixture_win32.h"
#include "window_kit_win32.h"
#include "window_texts.h"

namespace hsweep::win32::test {
namespace {

using ui::TCommand;

std::string MenuItemText(HMENU menu, UINT item, UINT flag) {
    wchar_t text[256] = {};
    GetMenuStringW(menu, item, text, 256, flag);
    return Utf8(text);
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string StatusText(TfrmMain& window, int panel) {
    wchar_t text[256] = {};
    SendMessageW(window.StatusBar(), SB_GETTEXTW, panel, reinterpret_cast<LPARAM>(text));
    return Utf8(text);
}

TEST_F(WindowTest, MenusButtonsAndBarComeFromTheSharedTable) {
    Open();
    HMENU bar = window_->Menu();
    ASSERT_EQ(GetMenuItemCount(bar), static_cast<int>(ui::Menus().size()));
    for (size_t m = 0; m < ui::Menus().size(); ++m) {
        const ui::TMenu& menu = ui::Menus()[m];
        EXPECT_EQ(MenuItemText(bar, static_cast<UINT>(m), MF_BYPOSITION), menu.Caption);
        HMENU popup = GetSubMenu(bar, static_cast<int>(m));
        ASSERT_EQ(GetMenuItemCount(popup), static_cast<int>(menu.Entries.size()));
        for (size_t i = 0; i < menu.Entries.size(); ++i) {
            const ui::TBarEntry& entry = menu.Entries[i];
            if (entry.Separator) {
                EXPECT_EQ(GetMenuItemID(popup, static_cast<int>(i)), 0u) << menu.Caption << i;
                continue;
            }
            const ui::TCommandInfo& info = ui::CommandInfo(entry.Command);
            std::string expected = info.Caption;
            if (*info.Shortcut) expected += std::string("\t") + info.Shortcut;
            EXPECT_EQ(MenuItemText(popup, static_cast<UINT>(i), MF_BYPOSITION), expected);
            EXPECT_EQ(GetMenuItemID(popup, static_cast<int>(i)),
                      static_cast<UINT>(TfrmMain::CommandId(entry.Command)));
        }
    }
    // The tool bar in the table's order, with its images.
    const auto& tools = ui::ToolBar();
    ASSERT_EQ(SendMessageW(window_->ToolBar(), TB_BUTTONCOUNT, 0, 0),
              static_cast<LRESULT>(tools.size()));
    for (size_t i = 0; i < tools.size(); ++i) {
        TBBUTTON button{};
        SendMessageW(window_->ToolBar(), TB_GETBUTTON, i, reinterpret_cast<LPARAM>(&button));
        if (tools[i].Separator) {
            EXPECT_TRUE(button.fsStyle & BTNS_SEP);
            continue;
        }
        EXPECT_EQ(button.idCommand, TfrmMain::CommandId(tools[i].Command));
        EXPECT_EQ(button.iBitmap, CommandImage(tools[i].Command));
    }
    // The controls' captions and the columns.
    const std::pair<const char*, const char*> controls[] = {
        {"lbFrom", ui::kRangeFromLabel},           {"lbTo", ui::kRangeToLabel},
        {"bStartScan", ui::kStartButton},          {"bStopScan", ui::kStopButton},
        {"cbCustomIPList", ui::kCustomListBox},    {"bAddNewIP", ui::kAddNewIPButton},
        {"cbHideDeadHost", ui::kHideDeadHostsBox},
    };
    for (const auto& [name, caption] : controls) {
        EXPECT_EQ(WindowText(window_->Control(name)), caption) << name;
    }
    EXPECT_EQ(WindowText(window_->Handle()), ui::kCaption);
    HWND header = ListView_GetHeader(window_->ListView());
    for (int column = 0; column < kColumnCount; ++column) {
        wchar_t text[64] = {};
        HDITEMW item{};
        item.mask = HDI_TEXT | HDI_WIDTH;
        item.pszText = text;
        item.cchTextMax = 64;
        Header_GetItem(header, column, &item);
        EXPECT_EQ(Utf8(text), ui::Columns()[column].Caption);
        // "WorkGroup Name" and "User" stay closed.
        EXPECT_EQ(item.cxy == 0, ui::Columns()[column].Hidden) << column;
    }
    // Accelerators: Ctrl+O opens the options (closed again at once).
    bool shown = false;
    TDialogFrame::ShownHook() = [&](TDialogFrame& dialog) {
        shown = WindowText(dialog.Handle()) == ui::kOptionsTitle;
        PostMessageW(dialog.Handle(), WM_COMMAND, IDCANCEL, 0);
    };
    MSG key{window_->Handle(), WM_KEYDOWN, 'O', 1, 0, {}};
    SetFocus(window_->ListView());
    key.hwnd = window_->ListView();
    GetKeyboardState(nullptr);
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    EXPECT_TRUE(window_->PreTranslate(key));
    keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);
    Pump(std::chrono::milliseconds(200), window_.get());
    EXPECT_TRUE(shown);
    Screenshot(window_->Handle(), "hsweep_win32_main_window_default");
}

TEST_F(WindowTest, ALoopbackScanFillsTheListSortsExportsAndSavesIt) {
    Open();
    EXPECT_EQ(window_->StartField().IPString(), "127.0.0.1");
    EXPECT_EQ(window_->EndField().IPString(), "127.0.0.4");
    // The scan runs until the window's thread takes its results: nothing is pumped here.
    SendMessageW(window_->Control("bStartScan"), BM_CLICK, 0, 0);
    EXPECT_TRUE(window_->Presenter().Running());
    EXPECT_TRUE(IsWindowVisible(window_->Control("bStopScan")));
    EXPECT_FALSE(IsWindowVisible(window_->Control("bStartScan")));
    ASSERT_TRUE(WaitIdle());
    window_->RefreshList();
    const std::vector<std::string> rows = ShownAddresses(*window_);
    ASSERT_EQ(rows, (std::vector<std::string>{"127.0.0.1", "127.0.0.2", "127.0.0.3", "127.0.0.4"}))
        << "errors: " << (desktop_.Errors.empty() ? "" : desktop_.Errors.front());
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(window_->ShownMarkImage(row), MarkImage(ui::TRowMark::Alive)) << row;
    }
    EXPECT_EQ(StatusText(*window_, 0), std::string(" ") + ui::kScanFinished);
    EXPECT_EQ(StatusText(*window_, 1), " " + ui::AnsweredText(4));
    EXPECT_FALSE(IsWindowVisible(window_->ProgressBar()));
    EXPECT_TRUE(IsWindowVisible(window_->Control("bStartScan")));
    Screenshot(window_->Handle(), "hsweep_win32_main_window_after_scan");

    // The sweep left the rows sorted by address, ascending: a click on "IP Address" sorts them
    // descending, with the header's mark.
    ClickColumn(*window_, 0);
    EXPECT_EQ(ShownAddresses(*window_),
              (std::vector<std::string>{"127.0.0.4", "127.0.0.3", "127.0.0.2", "127.0.0.1"}));
    HDITEMW mark{};
    mark.mask = HDI_FORMAT;
    Header_GetItem(ListView_GetHeader(window_->ListView()), 0, &mark);
    EXPECT_TRUE(mark.fmt & HDF_SORTDOWN);

    // Export as text: the fixed-width table with CR LF, the chooser's title and filter.
    const std::filesystem::path exported = folder_ / "scan";
    desktop_.Files.push_back(exported.string());
    Command(TCommand::Export);
    EXPECT_EQ(desktop_.Titles.back(), ui::kExportTitle);
    ASSERT_EQ(desktop_.Filters.size(), 1u);
    EXPECT_EQ(desktop_.Filters[0].Pattern, "*.txt");
    const std::string text = ReadFile(folder_ / "scan.txt");
    EXPECT_EQ(text.rfind("This file was generated by Hostsweep\r\n", 0), 0u) << text;
    EXPECT_NE(text.find("Scanned IP 127.0.0.1 - 127.0.0.4\r\n"), std::string::npos);
    EXPECT_NE(text.find("alive               127.0.0.4"), std::string::npos) << text;
    // Exporting over it asks first; No keeps the file.
    desktop_.Files.push_back((folder_ / "scan.txt").string());
    desktop_.Answer = false;
    Command(TCommand::Export);
    ASSERT_FALSE(desktop_.Asked.empty());
    EXPECT_EQ(desktop_.Asked.back(), ui::OverwriteQuestion((folder_ / "scan.txt").string()));

    // Save the addresses as a custom list and load it back: a list scan of the same entries.
    Click(window_->Control("cbCustomIPList"));
    EXPECT_FALSE(window_->StartField().WholeEnabled());
    window_->RefreshList();
    desktop_.Files.push_back((folder_ / "hosts").string());
    Command(TCommand::SaveCustomList);
    const auto saved = LoadCustomList((folder_ / "hosts.lst").string());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(*saved,
              (std::vector<std::string>{"127.0.0.4", "127.0.0.3", "127.0.0.2", "127.0.0.1"}));
    Command(TCommand::RemoveAllItems);
    EXPECT_EQ(ListView_GetItemCount(window_->ListView()), 0);
    desktop_.Files.push_back((folder_ / "hosts.lst").string());
    Command(TCommand::LoadCustomList);
    EXPECT_EQ(desktop_.Filters.size(), 2u);
    ASSERT_TRUE(WaitIdle());
    window_->RefreshList();
    EXPECT_EQ(ListView_GetItemCount(window_->ListView()), 4);
    EXPECT_EQ(window_->ShownMarkImage(0), MarkImage(ui::TRowMark::Alive));
}

// The colour at the middle of a row mark as the list draws it.
COLORREF MiddleOfMark(ui::TRowMark mark) {
    HIMAGELIST images = MarkImages();
    int width = 0, height = 0;
    ImageList_GetIconSize(images, &width, &height);
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ old = SelectObject(dc, bitmap);
    ImageList_Draw(images, MarkImage(mark), dc, 0, 0, ILD_NORMAL);
    const COLORREF middle = GetPixel(dc, width / 2, height / 2);
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return middle;
}

TEST(MarkImagesTest, HostsFoundByArpOnlyHaveAMarkOfTheirOwn) {
    EXPECT_EQ(ImageList_GetImageCount(MarkImages()), MarkImage(ui::TRowMark::AliveArp) + 1);
    EXPECT_EQ(MiddleOfMark(ui::TRowMark::AliveArp), RGB(255, 255, 255));
    EXPECT_NE(MiddleOfMark(ui::TRowMark::Alive), MiddleOfMark(ui::TRowMark::AliveArp));
}

TEST_F(WindowTest, TheNamesOfAliveHostsAreLookedUpAfterTheSweep) {
    // 127.0.0.1 alone: its name comes from the hosts file, no name server is asked.
    Open([](TOptionsSetting& settings) {
        settings.EndIP = "127.0.0.1";
        settings.OnlyScanIP = false;
    });
    Click(window_->Control("bStartScan"));
    ASSERT_TRUE(WaitIdle());
    window_->RefreshList();
    ASSERT_EQ(ShownAddresses(*window_), std::vector<std::string>{"127.0.0.1"});
    EXPECT_EQ(window_->ShownText(0, 2), "localhost");
    EXPECT_EQ(StatusText(*window_, 1), " " + ui::AnsweredText(1));
    Screenshot(window_->Handle(), "hsweep_win32_main_window_after_scan_with_names");
}

TEST_F(WindowTest, StartAndStopAreOneToggle) {
    // A range long enough to be stopped in the middle.
    Open([](TOptionsSetting& settings) {
        settings.FirstIP = "127.0.0.1";
        settings.EndIP = "127.0.7.255";
        settings.ScanThread = 1;
    });
    HMENU menu = window_->Menu();
    const UINT start = static_cast<UINT>(TfrmMain::CommandId(TCommand::StartScan));
    EXPECT_EQ(MenuItemText(menu, start, MF_BYCOMMAND),
              std::string(ui::CommandInfo(TCommand::StartScan).Caption) + "\t" +
                  ui::CommandInfo(TCommand::StartScan).Shortcut);
    Command(TCommand::StartScan);
    ASSERT_TRUE(window_->Presenter().Running());
    EXPECT_EQ(MenuItemText(menu, start, MF_BYCOMMAND).substr(0, 13), ui::kStopButton);
    EXPECT_TRUE(IsWindowVisible(window_->Control("bStopScan")));
    Pump(std::chrono::milliseconds(300), window_.get());
    // The tool button is the same toggle: it stops.
    SendMessageW(window_->Handle(), WM_COMMAND, TfrmMain::CommandId(TCommand::ToolStartScan), 0);
    ASSERT_TRUE(WaitIdle());
    EXPECT_FALSE(ui::SaysScanRuns(StatusText(*window_, 0).substr(1)));
    EXPECT_TRUE(IsWindowVisible(window_->Control("bStartScan")));
    EXPECT_FALSE(IsWindowVisible(window_->ProgressBar()));
    EXPECT_EQ(MenuItemText(menu, start, MF_BYCOMMAND).substr(0, 15), "&Start Scanning");
    // A range over the limit is refused before the engine is asked.
    window_->StartField().SetIPString("1.0.0.0");
    window_->EndField().SetIPString("200.0.0.0");
    Click(window_->Control("bStartScan"));
    EXPECT_FALSE(window_->Presenter().Running());
    Pump(std::chrono::milliseconds(100), window_.get());
    ASSERT_EQ(desktop_.Errors.size(), 1u);
    EXPECT_NE(desktop_.Errors[0].find("can be swept at once"), std::string::npos);
}

TEST_F(WindowTest, PlacementIsKeptAndTheWindowHasAUsableMinimum) {
    Open();
    RECT client{};
    GetClientRect(window_->Handle(), &client);
    EXPECT_EQ(client.right, Scaled(648));
    EXPECT_GE(client.bottom, Scaled(436) - 2);
    // Shrunk as far as it goes, the range row stays whole.
    SetWindowPos(window_->Handle(), nullptr, 0, 0, 50, 20, SWP_NOMOVE | SWP_NOZORDER);
    Pump(std::chrono::milliseconds(100), window_.get());
    RECT button{}, frame{};
    GetWindowRect(window_->Control("bStartScan"), &button);
    GetWindowRect(window_->Handle(), &frame);
    EXPECT_LE(button.right, frame.right);
    Screenshot(window_->Handle(), "hsweep_win32_main_window_minimum");
    ShowWindow(window_->Handle(), SW_MAXIMIZE);
    // The X server follows the new size a moment later.
    Pump(std::chrono::milliseconds(1500), window_.get());
    Screenshot(window_->Handle(), "hsweep_win32_main_window_maximized");
    SendMessageW(window_->Handle(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(window_->Closed());
    const TOptionsSetting stored = LoadSettings(settingsPath_);
    EXPECT_TRUE(stored.StartMaximized);
    EXPECT_EQ(stored.FirstIP, "127.0.0.1");
    // The next window opens maximised.
    window_.reset();
    Open([](TOptionsSetting& settings) { settings.Window.State = 3; });
    EXPECT_TRUE(IsZoomed(window_->Handle()));
    // A later start's message brings it to the front still maximised.
    ShowWindow(window_->Handle(), SW_MINIMIZE);
    Pump(std::chrono::milliseconds(100), window_.get());
    SendMessageW(window_->Handle(), kActivateMessage, 0, 0);
    Pump(std::chrono::milliseconds(100), window_.get());
    EXPECT_FALSE(IsIconic(window_->Handle()));
    EXPECT_TRUE(IsZoomed(window_->Handle()));
}

}  // namespace
}  // namespace hsweep::win32::test

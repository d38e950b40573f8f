// The range fields of the main window typed into as a user types: the caret moves from octet
// to octet, a period after a full octet is swallowed once, bad octets beep and become 255,
// pastes are checked, Enter starts a scan.
#include "ip_edit_win32.h"
#include "window_fixture_win32.h"
#include "window_kit_win32.h"

namespace hsweep::win32::test {
namespace {

void SetClipboard(HWND owner, const std::string& text) {
    const std::wstring wide = Wide(text);
    ASSERT_TRUE(OpenClipboard(owner));
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (wide.size() + 1) * sizeof(wchar_t));
    memcpy(GlobalLock(memory), wide.c_str(), (wide.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

TEST_F(WindowTest, TypingAddressesTheUsualWay) {
    Open();
    TRIPEdit& field = window_->StartField();
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"192.168.1.1", "192.168.1.1"},
        {"10.255.255.254", "10.255.255.254"},
        {"1 2 3 4", "1.2.3.4"},
        {"127.0.0.77", "127.0.0.77"},
    };
    for (const auto& typing : cases) {
        field.FocusField(1);
        Type(typing.typed);
        EXPECT_EQ(field.IPString(), typing.shown) << typing.typed;
    }
    // A full fourth octet moves the caret back to the first.
    field.FocusField(4);
    Type("200");
    EXPECT_EQ(GetFocus(), field.Field(1));
    // 300 beeps, stays selected, and becomes 255 when the field is left.
    field.FocusField(2);
    const int beeps = field.Beeps();
    Type("300");
    EXPECT_EQ(field.Beeps(), beeps + 1);
    EXPECT_EQ(GetFocus(), field.Field(2));
    field.FocusField(3);
    EXPECT_EQ(WindowText(field.Field(2)), "255");
    // Letters and keypad digits are refused with a beep; nothing is typed.
    field.FocusField(3);
    Press('A', L'a');
    Press(VK_NUMPAD5, L'5');
    EXPECT_EQ(field.Beeps(), beeps + 3);
    // Cleared and left: 0.
    SetWindowTextW(field.Field(3), L"");
    field.FocusField(4);
    EXPECT_EQ(WindowText(field.Field(3)), "0");
}

TEST_F(WindowTest, PastesAreCheckedAndADottedAddressFillsAllFour) {
    Open();
    TRIPEdit& field = window_->EndField();
    field.FocusField(2);
    SetClipboard(window_->Handle(), "25x");
    SendMessageW(field.Field(2), WM_PASTE, 0, 0);
    EXPECT_EQ(WindowText(field.Field(2)), "0");
    SetClipboard(window_->Handle(), "200");
    field.FocusField(2);
    SendMessageW(field.Field(2), WM_PASTE, 0, 0);
    EXPECT_EQ(WindowText(field.Field(2)), "200");
    SetClipboard(window_->Handle(), " 10.20.30.40\r\n");
    SendMessageW(field.Field(3), WM_PASTE, 0, 0);
    EXPECT_EQ(field.IPString(), "10.20.30.40");
    // Disabled as a whole with the custom list box.
    SendMessageW(window_->Control("cbCustomIPList"), BM_CLICK, 0, 0);
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(IsWindowEnabled(field.Field(k)));
}

TEST_F(WindowTest, EnterInARangeFieldStartsTheScan) {
    Open();
    window_->StartField().FocusField(4);
    Press(VK_RETURN, L'\r');
    EXPECT_TRUE(window_->Presenter().Running());
    EXPECT_TRUE(WaitIdle());
}

}  // namespace
}  // namespace hsweep::win32::test

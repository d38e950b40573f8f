#include "window_fixture_win32.h"

#include <array>
#include <cstdint>
#include <fstream>

#include "controller_engine_win32.h"
#include "dialog_frame_win32.h"
#include "net_probes.h"
#include "options_setting.h"
#include "window_kit_win32.h"

namespace hsweep::win32::test {
namespace {

using TClock = std::chrono::steady_clock;

void RunWaiting(TfrmMain* window) {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (window && window->PreTranslate(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

uint32_t Crc(const uint8_t* data, size_t size, uint32_t crc = 0) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> values{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            values[n] = c;
        }
        return values;
    }();
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void Put32(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

void Chunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& data) {
    Put32(png, static_cast<uint32_t>(data.size()));
    std::vector<uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    png.insert(png.end(), body.begin(), body.end());
    Put32(png, Crc(body.data(), body.size()));
}

// An RGB picture as a PNG file, its data in stored (uncompressed) deflate blocks.
std::vector<uint8_t> Png(int width, int height, const std::vector<uint8_t>& rgb) {
    std::vector<uint8_t> raw;
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        raw.insert(raw.end(), rgb.begin() + static_cast<ptrdiff_t>(y) * width * 3,
                   rgb.begin() + static_cast<ptrdiff_t>(y + 1) * width * 3);
    }
    std::vector<uint8_t> zlib{0x78, 0x01};
    for (size_t at = 0; at < raw.size() || at == 0;) {
        const size_t size = std::min<size_t>(65535, raw.size() - at);
        const bool last = at + size >= raw.size();
        zlib.push_back(last ? 1 : 0);
        zlib.push_back(static_cast<uint8_t>(size & 0xFF));
        zlib.push_back(static_cast<uint8_t>(size >> 8));
        zlib.push_back(static_cast<uint8_t>(~size & 0xFF));
        zlib.push_back(static_cast<uint8_t>((~size >> 8) & 0xFF));
        zlib.insert(zlib.end(), raw.begin() + static_cast<ptrdiff_t>(at),
                    raw.begin() + static_cast<ptrdiff_t>(at + size));
        at += size;
        if (last) break;
    }
    uint32_t a = 1, b = 0;
    for (uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    Put32(zlib, (b << 16) | a);
    std::vector<uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    Put32(header, static_cast<uint32_t>(width));
    Put32(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 2, 0, 0, 0});
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", zlib);
    Chunk(png, "IEND", {});
    return png;
}

// The build folder as Windows names it (wine's Z: drive is the Linux root).
std::filesystem::path BuildFolder() {
    std::string path = TALLY_BUILD_DIR;
    if (!path.empty() && path[0] == '/') path = "Z:" + path;
    return std::filesystem::path(path);
}

}  // namespace

bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit,
               TfrmMain* window) {
    const auto end = TClock::now() + limit;
    for (;;) {
        RunWaiting(window);
        if (done()) return true;
        if (TClock::now() >= end) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
}

void Pump(std::chrono::milliseconds during, TfrmMain* window) {
    PumpUntil([] { return false; }, during, window);
}

void Press(UINT virtualKey, wchar_t typed) {
    HWND focus = GetFocus();
    SendMessageW(focus, WM_KEYDOWN, virtualKey, 1);
    if (typed) SendMessageW(focus, WM_CHAR, typed, 1);
    SendMessageW(focus, WM_KEYUP, virtualKey, 0xC0000001);
}

void Type(const std::string& text) {
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            Press(static_cast<UINT>(c), static_cast<wchar_t>(c));
        } else if (c == '.') {
            Press(VK_OEM_PERIOD, L'.');
        } else if (c == ' ') {
            Press(VK_SPACE, L' ');
        }
    }
}

std::string Screenshot(HWND window, const std::string& name) {
    SetForegroundWindow(window);
    RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Pump(std::chrono::milliseconds(400));
    RECT place{};
    GetWindowRect(window, &place);
    // A maximised window's frame lies beyond the screen's edges: only the screen is read.
    const RECT screenArea{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    IntersectRect(&place, &place, &screenArea);
    const int width = place.right - place.left;
    const int height = place.bottom - place.top;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP picture = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, picture);
    BitBlt(memory, 0, 0, width, height, screen, place.left, place.top, SRCCOPY);
    GdiFlush();
    std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
    const auto* pixels = static_cast<const uint8_t*>(bits);
    for (size_t i = 0; i < static_cast<size_t>(width) * height; ++i) {
        rgb[i * 3] = pixels[i * 4 + 2];
        rgb[i * 3 + 1] = pixels[i * 4 + 1];
        rgb[i * 3 + 2] = pixels[i * 4];
    }
    SelectObject(memory, old);
    DeleteObject(picture);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    const std::filesystem::path folder = BuildFolder() / "screenshots";
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / (name + ".png");
    const std::vector<uint8_t> png = Png(width, height, rgb);
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return file.string();
}

void ClickColumn(TfrmMain& window, int column) {
    NMLISTVIEW click{};
    click.hdr.hwndFrom = window.ListView();
    click.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(window.ListView()));
    click.hdr.code = LVN_COLUMNCLICK;
    click.iItem = -1;
    click.iSubItem = column;
    SendMessageW(window.Handle(), WM_NOTIFY, click.hdr.idFrom, reinterpret_cast<LPARAM>(&click));
}

std::vector<std::string> ShownAddresses(TfrmMain& window) {
    std::vector<std::string> addresses;
    const int rows = ListView_GetItemCount(window.ListView());
    for (int row = 0; row < rows; ++row) addresses.push_back(window.ShownText(row, 0));
    return addresses;
}

std::filesystem::path TempFolder() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("hsweep-win32-" + std::to_string(GetCurrentProcessId()) +
                                          "-" + test->test_suite_name() + "-" + test->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

void WindowTest::SetUp() {
    folder_ = TempFolder();
    settingsPath_ = (folder_ / "options.ini").string();
    // The network the program itself uses: real ICMP echo and lookups on loopback.
    probes_ = MakeDefaultNetProbes();
}

void WindowTest::TearDown() {
    TDialogFrame::ShownHook() = nullptr;
    window_.reset();
    Pump(std::chrono::milliseconds(50));
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

void WindowTest::Open(const std::function<void(TOptionsSetting&)>& settings) {
    TOptionsSetting values;
    // A small, quick loopback range unless the test says otherwise.
    values.FirstIP = "127.0.0.1";
    values.EndIP = "127.0.0.4";
    values.ScanThread = 4;
    values.IPTimeout = 1000;
    // No name look-ups unless a test asks: only 127.0.0.1 has its name in the hosts file, and
    // the reverse look-ups of the others would go to the machine's name server.
    values.OnlyScanIP = true;
    if (settings) settings(values);
    SaveSettings(values, settingsPath_);
    window_ = std::make_unique<TfrmMain>(
        [this](TScanView& view, TOptionsSetting& stored) {
            return std::make_unique<TControllerEngine>(view, stored, *probes_);
        },
        desktop_, settingsPath_);
    window_->QuitOnDestroy = false;
    window_->Show(SW_SHOWNORMAL);
    SetForegroundWindow(window_->Handle());
    Pump(std::chrono::milliseconds(200), window_.get());
}

void WindowTest::Click(HWND button) {
    SendMessageW(button, BM_CLICK, 0, 0);
    Pump(std::chrono::milliseconds(20), window_.get());
}

void WindowTest::Command(ui::TCommand command) {
    SendMessageW(window_->Handle(), WM_COMMAND, TfrmMain::CommandId(command), 0);
    Pump(std::chrono::milliseconds(20), window_.get());
}

bool WindowTest::WaitIdle(std::chrono::milliseconds limit) {
    return PumpUntil([this] { return !window_->Presenter().Running(); }, limit, window_.get());
}

}  // namespace hsweep::win32::test

#include <io.h>
#include <windows.h>

#include <algorithm>

#include "user_text.h"

namespace tally {
namespace {

std::wstring Wide(UINT code_page, std::string_view text) {
    if (text.empty()) return {};
    const int length =
        MultiByteToWideChar(code_page, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 0), L'\0');
    if (length > 0) {
        MultiByteToWideChar(code_page, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                            length);
    }
    return wide;
}

std::string Narrow(UINT code_page, const std::wstring& wide) {
    if (wide.empty()) return {};
    const int length = WideCharToMultiByte(code_page, 0, wide.data(), static_cast<int>(wide.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    if (length > 0) {
        WideCharToMultiByte(code_page, 0, wide.data(), static_cast<int>(wide.size()), bytes.data(),
                            length, nullptr, nullptr);
    }
    return bytes;
}

// The console calls may change the thread's last error; a caller that prints a failure and then
// hands its error code on (the socket module) must still find the code of the failure.
class LastErrorKept {
  public:
    LastErrorKept() : error_(GetLastError()) {}
    ~LastErrorKept() { SetLastError(error_); }
    LastErrorKept(const LastErrorKept&) = delete;
    LastErrorKept& operator=(const LastErrorKept&) = delete;

  private:
    DWORD error_;
};

}  // namespace

void WriteUserText(std::FILE* stream, std::string_view utf8) {
    const LastErrorKept kept;
    const intptr_t os_handle = _get_osfhandle(_fileno(stream));
    const HANDLE handle = reinterpret_cast<HANDLE>(os_handle);
    DWORD mode = 0;
    if (os_handle != -1 && GetConsoleMode(handle, &mode)) {
        std::fflush(stream);  // what went through the C stream comes first
        const std::wstring wide = Wide(CP_UTF8, utf8);
        std::size_t done = 0;
        while (done < wide.size()) {
            DWORD written = 0;
            const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(wide.size() - done, 8192));
            if (!WriteConsoleW(handle, wide.data() + done, chunk, &written, nullptr) ||
                written == 0) {
                return;
            }
            done += written;
        }
        return;
    }
    UINT code_page = GetConsoleOutputCP();
    if (code_page == 0) code_page = CP_OEMCP;  // no console at all: the OEM code page
    const std::string bytes = Narrow(code_page, Wide(CP_UTF8, utf8));
    std::fwrite(bytes.data(), 1, bytes.size(), stream);
    std::fflush(stream);
}

std::string AnsiTextToUtf8(std::string_view text) {
    return Narrow(CP_UTF8, Wide(CP_ACP, text));
}

}  // namespace tally

#include "range_checks.h"

#include "ip_helpers.h"
#include "scan_limits.h"
#include "window_texts.h"

namespace hsweep::ui {
namespace {

constexpr const char* kLoopbackAddress = "127.0.0.1";

// The local address with its last octet replaced; the address as it stands when it has no
// three dots.
std::string WithLastOctet(const std::string& address, int octet) {
    const size_t dot = address.rfind('.');
    if (dot == std::string::npos) return address;
    return address.substr(0, dot + 1) + std::to_string(octet);
}

}  // namespace

std::string RangeProblem(const TRangeTexts& range) {
    uint32_t start = 0, end = 0;
    for (const auto& [text, number, which] :
         {std::tuple{range.Start, &start, "start"}, std::tuple{range.End, &end, "end"}}) {
        try {
            *number = IPStrToNum(text);
        } catch (const EConvertError& error) {
            return std::string("The range's ") + which + " address " + text +
                   " is not an IPv4 address: " + error.what() + ".";
        }
    }
    if (start > end) std::swap(start, end);
    const uint64_t count = uint64_t{end} - start + 1;
    if (count <= kMaxScanAddresses) return "";
    return "The range " + NumToIPStr(start) + " - " + NumToIPStr(end) + " holds " +
           GroupDigits(count) + " addresses; at most " + GroupDigits(kMaxScanAddresses) +
           " (a /12) can be swept at once.";
}

TRangeTexts InitialRange(const TOptionsSetting& settings, const std::string& localAddress) {
    if (settings.FirstIP != "0.0.0.0" || settings.EndIP != "0.0.0.0") {
        return {settings.FirstIP, settings.EndIP};
    }
    const std::string local = localAddress.empty() ? kLoopbackAddress : localAddress;
    return {WithLastOctet(local, 1), WithLastOctet(local, 255)};
}

std::optional<TRangeTexts> RangeAfterOptions(const TOptionsSetting& before,
                                             const TOptionsSetting& after) {
    if (before.FirstIP == after.FirstIP && before.EndIP == after.EndIP) return std::nullopt;
    return InitialRange(after, "");
}

}  // namespace hsweep::ui

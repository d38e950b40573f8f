#include "ip_entry.h"

#include <cctype>
#include <charconv>
#include <cstdint>

#include "ip_helpers.h"

namespace hsweep::ui {
namespace {

int Next(int k) {
    return k % 4 + 1;
}

int Previous(int k) {
    return (k + 2) % 4 + 1;
}

std::string Trimmed(const std::string& text) {
    constexpr const char* kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

bool TIPEntryLogic::IsValidOctet(const std::string& text) {
    const std::string trimmed = Trimmed(text);
    if (trimmed.empty()) return true;
    if (trimmed.size() > 3) return false;
    for (const char c : trimmed) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    return std::stoi(trimmed) < 256;
}

std::string TIPEntryLogic::TextOnExit(const std::string& text) {
    if (!IsValidOctet(text)) return "255";
    if (Trimmed(text).empty()) return "0";
    return text;
}

std::array<int, 4> TIPEntryLogic::OctetsOf(const std::string& text) {
    std::array<int, 4> octets{};
    size_t start = 0;
    for (int k = 0; k < 4 && start <= text.size(); ++k) {
        // Only the first three dots split, as range texts are read: "1.2.3.4.5" fails on its
        // last part.
        const size_t dot = k < 3 ? text.find('.', start) : std::string::npos;
        const std::string part = text.substr(start, dot == std::string::npos ? dot : dot - start);
        const std::string trimmed = Trimmed(part);
        long long value = 0;
        const char* begin = trimmed.data();
        const char* end = begin + trimmed.size();
        if (begin != end && *begin == '+') ++begin;
        const auto [next, error] = std::from_chars(begin, end, value);
        if (trimmed.empty() || error != std::errc() || next != end) {
            throw EConvertError("'" + part + "' is not a valid integer value");
        }
        octets[k] = static_cast<int>(static_cast<uint8_t>(value & 0xFF));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return octets;
}

TIPAction TIPEntryLogic::KeyDown(int k, TIPKey key, const std::string& text) {
    const bool justAdvanced = advancedTo_ == k;
    advancedTo_ = 0;
    TIPAction action;
    switch (key) {
        case TIPKey::Separator:
            action.Handled = true;
            // The user types the period that ends an octet the field already ended.
            if (justAdvanced) return action;
            [[fallthrough]];
        case TIPKey::Right:
        case TIPKey::Left: {
            const bool right = key != TIPKey::Left;
            if (IsValidOctet(text)) {
                action.Handled = true;
                action.Focus = right ? Next(k) : Previous(k);
            } else if ((right && k < 4) || (!right && k > 1)) {
                // An invalid octet keeps the caret until it is mended.
                action.Handled = true;
                action.SelectAll = true;
                action.Beep = true;
            }
            // At the outer ends the arrow just moves the caret within the field.
            return action;
        }
        case TIPKey::Enter:
            action.Handled = true;
            action.Submit = true;
            return action;
        case TIPKey::Refused:
            action.Handled = true;
            action.Beep = true;
            return action;
        case TIPKey::Other:
            action.Handled = true;
            return action;
        case TIPKey::Digit:
        case TIPKey::Control:
            break;
    }
    return action;
}

TIPAction TIPEntryLogic::TextChanged(int k, const std::string& text) {
    TIPAction action;
    if (text.size() != 3) return action;
    if (IsValidOctet(text)) {
        action.Focus = Next(k);
        advancedTo_ = action.Focus;
    } else {
        action.SelectAll = true;
        action.Beep = k <= 3;
    }
    return action;
}

TIPAction TIPEntryLogic::FocusEntered(int k) {
    // The advance's own move keeps its pending period; any other move drops it.
    if (advancedTo_ != k) advancedTo_ = 0;
    TIPAction action;
    action.SelectAll = true;
    return action;
}

TIPPaste TIPEntryLogic::Paste(const std::string& clipboard) {
    TIPPaste paste;
    const std::string trimmed = Trimmed(clipboard);
    if (const auto address = ParseDottedAddress(trimmed)) {
        paste.Kind = TIPPaste::TKind::Whole;
        for (int octet = 0; octet < 4; ++octet) {
            paste.Octets[octet] = std::to_string((*address >> (24 - 8 * octet)) & 0xFF);
        }
        return paste;
    }
    const std::string head = clipboard.substr(0, 3);
    if (head.empty()) return paste;
    for (const char c : head) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return paste;
    }
    if (std::stoi(head) > 255) return paste;
    paste.Kind = TIPPaste::TKind::Octet;
    paste.Octet = head;
    return paste;
}

}  // namespace hsweep::ui

#include "port_list.h"

#include <optional>
#include <unordered_set>

namespace hsweep {
namespace {

constexpr uint64_t kMaxRangeValues = 65536;

std::optional<uint64_t> ValueOf(const std::string& digits) {
    uint64_t value = 0;
    for (char c : digits) {
        value = value * 10 + static_cast<uint64_t>(c - '0');
        if (value > UINT32_MAX) return std::nullopt;
    }
    return value;
}

class TPortListBuilder {
  public:
    void AddSingle(const std::string& digits) {
        const auto value = ValueOf(digits);
        if (!value || texts_.count(digits)) return;
        Add(digits, *value);
    }

    void AddRange(const std::string& fromDigits, const std::string& toDigits) {
        auto from = ValueOf(fromDigits);
        auto to = ValueOf(toDigits);
        if (!from || !to) return;
        if (*from > *to) std::swap(from, to);
        const uint64_t last = std::min(*to, *from + kMaxRangeValues - 1);
        for (uint64_t port = *from; port <= last; ++port) {
            if (!values_.count(port)) Add(std::to_string(port), port);
        }
    }

    std::vector<std::string> Take() { return std::move(entries_); }

  private:
    void Add(const std::string& text, uint64_t value) {
        entries_.push_back(text);
        texts_.insert(text);
        values_.insert(value);
    }

    std::vector<std::string> entries_;
    std::unordered_set<std::string> texts_;
    std::unordered_set<uint64_t> values_;
};

}  // namespace

std::vector<std::string> ParsePortList(const std::string& text) {
    TPortListBuilder builder;
    std::string number;
    std::string rangeStart;
    const auto endToken = [&] {
        if (rangeStart.empty()) {
            builder.AddSingle(number);
        } else {
            builder.AddRange(rangeStart, number);
            rangeStart.clear();
        }
        number.clear();
    };
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            number += c;
        } else if (number.empty()) {
            continue;
        } else if (c == '-') {
            rangeStart = number;
            number.clear();
        } else {
            endToken();
        }
    }
    if (!number.empty()) endToken();
    return builder.Take();
}

uint16_t PortNumber(const std::string& entry) {
    uint32_t value = 0;
    for (char c : entry) {
        if (c >= '0' && c <= '9') value = (value * 10 + static_cast<uint32_t>(c - '0')) % 65536;
    }
    return static_cast<uint16_t>(value);
}

}  // namespace hsweep

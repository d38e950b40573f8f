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
    // Set once an entry beyond kMaxPortEntries was refused.
    bool Overflowed() const { return overflowed_; }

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
        for (uint64_t port = *from; port <= last && !overflowed_; ++port) {
            if (!values_.count(port)) Add(std::to_string(port), port);
        }
    }

    std::vector<std::string> Take() { return std::move(entries_); }

  private:
    void Add(const std::string& text, uint64_t value) {
        if (entries_.size() >= kMaxPortEntries) {
            overflowed_ = true;
            return;
        }
        entries_.push_back(text);
        texts_.insert(text);
        values_.insert(value);
    }

    std::vector<std::string> entries_;
    std::unordered_set<std::string> texts_;
    std::unordered_set<uint64_t> values_;
    bool overflowed_ = false;
};

// Reads the text into builder, stopping once it overflows.
void Parse(const std::string& text, TPortListBuilder& builder) {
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
        if (builder.Overflowed()) return;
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
}

}  // namespace

std::vector<std::string> ParsePortList(const std::string& text) {
    TPortListBuilder builder;
    Parse(text, builder);
    return builder.Take();
}

std::string PortListProblem(const std::string& text) {
    TPortListBuilder builder;
    Parse(text, builder);
    if (!builder.Overflowed()) return "";
    return "The port list holds more than " + std::to_string(kMaxPortEntries) +
           " ports; a list may hold at most as many ports as there are (0-65535).";
}

uint16_t PortNumber(const std::string& entry) {
    uint32_t value = 0;
    for (char c : entry) {
        if (c >= '0' && c <= '9') value = (value * 10 + static_cast<uint32_t>(c - '0')) % 65536;
    }
    return static_cast<uint16_t>(value);
}

}  // namespace hsweep

#include "port_list.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <unordered_set>

#include "interval_set.h"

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

bool IsPlainDecimal(const std::string& digits) {
    return digits.size() == 1 || digits.front() != '0';
}

// Builds the list as runs. A range of 65536 ports costs a walk over the gaps between the
// values listed already, not a lookup per port.
class TPortListBuilder {
  public:
    // Set once an entry beyond kMaxPortEntries was refused.
    bool Overflowed() const { return overflowed_; }

    // Listed already when the same text was listed as a single number, or when a range listed
    // its value (a range lists plain decimal texts only).
    void AddSingle(const std::string& digits) {
        const auto value = ValueOf(digits);
        if (!value || singleTexts_.count(digits) ||
            (IsPlainDecimal(digits) && rangeValues_.Contains(*value))) {
            return;
        }
        if (count_ >= kMaxPortEntries) {
            overflowed_ = true;
            return;
        }
        singleTexts_.insert(digits);
        values_.Add(*value, *value);
        ++count_;
        runs_.push_back({*value, 1, digits});
    }

    void AddRange(const std::string& fromDigits, const std::string& toDigits) {
        auto from = ValueOf(fromDigits);
        auto to = ValueOf(toDigits);
        if (!from || !to) return;
        if (*from > *to) std::swap(from, to);
        const uint64_t last = std::min(*to, *from + kMaxRangeValues - 1);
        // Each value no listed entry has, in order: the gaps between the listed values.
        values_.ForEachGap(*from, last, [&](uint64_t first, uint64_t gapLast) {
            const uint64_t room = kMaxPortEntries - count_;
            if (room == 0) {
                overflowed_ = true;
                return false;
            }
            const uint64_t end = std::min(gapLast, first + room - 1);
            AddRun(first, end);
            overflowed_ = end < gapLast;
            return !overflowed_;
        });
        values_.Add(*from, last);
    }

    std::vector<TPortRun> Take() { return std::move(runs_); }

  private:
    void AddRun(uint64_t first, uint64_t last) {
        rangeValues_.Add(first, last);
        count_ += last - first + 1;
        runs_.push_back({first, last - first + 1, {}});
    }

    std::vector<TPortRun> runs_;
    uint64_t count_ = 0;
    std::unordered_set<std::string> singleTexts_;
    TIntervalSet values_;       // the values of every listed entry
    TIntervalSet rangeValues_;  // the values that ranges listed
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

std::vector<TPortRun> ParsePortRuns(const std::string& text) {
    TPortListBuilder builder;
    Parse(text, builder);
    return builder.Take();
}

std::vector<std::string> ParsePortList(const std::string& text) {
    std::vector<std::string> entries;
    for (const TPortRun& run : ParsePortRuns(text)) {
        if (!run.Text.empty()) {
            entries.push_back(run.Text);
            continue;
        }
        for (uint64_t port = run.First; port < run.First + run.Count; ++port) {
            char digits[24];
            const auto written = std::to_chars(digits, digits + sizeof digits, port);
            entries.emplace_back(digits, written.ptr);
        }
    }
    return entries;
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

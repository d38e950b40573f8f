// The "Port" text of the settings as a user may type it: the list stays within a full port
// range, every entry is a plain number listed once, and the problem message agrees with it.
//
// A few bytes ("0-99999") make a list of 65536 entries. The checks therefore run on the list's
// runs (ParsePortRuns), which cost the same whatever their length: an entry typed singly is
// checked as a text, a run of a range as the span of values whose plain decimal texts it
// lists. The list of texts itself is compared with its runs when it is short.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "port_list.h"

namespace {

constexpr uint64_t kTextsCheckedUpTo = 4096;

template <typename T>
bool AllDifferent(std::vector<T>& items) {
    std::sort(items.begin(), items.end());
    return std::adjacent_find(items.begin(), items.end()) == items.end();
}

std::string Decimal(uint64_t value) {
    return std::to_string(value);
}

// A text typed singly: digits only, its value within 32 bits (larger numbers are dropped).
uint64_t CheckedSingle(const std::string& entry) {
    if (entry.empty() || entry.find_first_not_of("0123456789") != std::string::npos) abort();
    const size_t significant = std::min(entry.find_first_not_of('0'), entry.size() - 1);
    uint64_t value = 0;
    const auto read =
        std::from_chars(entry.data() + significant, entry.data() + entry.size(), value);
    if (read.ec != std::errc() || value > UINT32_MAX) abort();
    (void)hsweep::PortNumber(entry);
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto runs = hsweep::ParsePortRuns(text);
    uint64_t entries = 0;
    // Equal entries are equal texts: a plain decimal text (no leading zero) is one value and
    // the other way round, so plain entries are told apart by value; the few texts with a
    // leading zero, typed singly, by text.
    std::vector<std::pair<uint64_t, uint64_t>> rangeSpans;
    std::vector<uint64_t> plainSingles;
    std::vector<std::string_view> zeroLed;
    for (const hsweep::TPortRun& run : runs) {
        if (run.Count == 0) abort();
        entries += run.Count;
        if (!run.Text.empty()) {
            if (run.Count != 1 || CheckedSingle(run.Text) != run.First) abort();
            const bool plain = run.Text.size() == 1 || run.Text.front() != '0';
            if (plain) {
                plainSingles.push_back(run.First);
            } else {
                zeroLed.push_back(run.Text);
            }
            continue;
        }
        const uint64_t last = run.First + run.Count - 1;
        if (last > UINT32_MAX) abort();
        (void)CheckedSingle(Decimal(run.First));
        (void)CheckedSingle(Decimal(last));
        rangeSpans.emplace_back(run.First, last);
    }
    if (entries > hsweep::kMaxPortEntries) abort();
    std::sort(rangeSpans.begin(), rangeSpans.end());
    for (size_t i = 1; i < rangeSpans.size(); ++i) {
        if (rangeSpans[i].first <= rangeSpans[i - 1].second) abort();
    }
    for (uint64_t value : plainSingles) {
        auto after = std::upper_bound(rangeSpans.begin(), rangeSpans.end(),
                                      std::pair<uint64_t, uint64_t>{value, UINT64_MAX});
        if (after != rangeSpans.begin() && std::prev(after)->second >= value) abort();
    }
    if (!AllDifferent(plainSingles) || !AllDifferent(zeroLed)) abort();

    if (entries <= kTextsCheckedUpTo) {
        const auto list = hsweep::ParsePortList(text);
        if (list.size() != entries) abort();
        size_t at = 0;
        for (const hsweep::TPortRun& run : runs) {
            for (uint64_t i = 0; i < run.Count; ++i, ++at) {
                const std::string& expected = run.Text.empty() ? Decimal(run.First + i) : run.Text;
                if (list[at] != expected) abort();
            }
        }
    }
    const std::string problem = hsweep::PortListProblem(text);
    if (!problem.empty() && entries < hsweep::kMaxPortEntries) abort();
    return 0;
}

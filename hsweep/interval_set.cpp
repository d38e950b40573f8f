#include "interval_set.h"

#include <algorithm>
#include <iterator>

namespace hsweep {

void TIntervalSet::Add(uint64_t first, uint64_t last) {
    auto at = intervals_.upper_bound(first);
    if (at != intervals_.begin() && std::prev(at)->second + 1 >= first) --at;
    while (at != intervals_.end() && at->first <= last + 1) {
        first = std::min(first, at->first);
        last = std::max(last, at->second);
        count_ -= at->second - at->first + 1;
        at = intervals_.erase(at);
    }
    intervals_.emplace(first, last);
    count_ += last - first + 1;
}

bool TIntervalSet::Contains(uint64_t value) const {
    auto at = intervals_.upper_bound(value);
    return at != intervals_.begin() && std::prev(at)->second >= value;
}

void TIntervalSet::ForEach(const std::function<void(uint64_t, uint64_t)>& visit) const {
    for (const auto& [first, last] : intervals_) visit(first, last);
}

void TIntervalSet::ForEachGap(uint64_t from, uint64_t to,
                              const std::function<bool(uint64_t, uint64_t)>& visit) const {
    auto at = intervals_.upper_bound(from);
    if (at != intervals_.begin() && std::prev(at)->second >= from) --at;
    uint64_t next = from;  // the lowest number not yet looked at
    for (; at != intervals_.end() && at->first <= to; ++at) {
        if (at->first > next && !visit(next, at->first - 1)) return;
        if (at->second >= to) return;
        next = std::max(next, at->second + 1);
    }
    if (next <= to) visit(next, to);
}

}  // namespace hsweep

// A set of whole numbers kept as disjoint closed intervals in ascending order: a span of a
// million addresses or ports costs one entry, however it was added (at once, piece by piece,
// or again and again).
#pragma once

#include <cstdint>
#include <functional>
#include <map>

namespace hsweep {

class TIntervalSet {
  public:
    // Adds first..last (first <= last); overlapping and touching intervals are joined.
    void Add(uint64_t first, uint64_t last);
    bool Contains(uint64_t value) const;
    // How many numbers the set holds.
    uint64_t Count() const { return count_; }
    bool Empty() const { return intervals_.empty(); }
    // The lowest interval; the set is not empty.
    std::pair<uint64_t, uint64_t> Lowest() const { return *intervals_.begin(); }

    // Calls visit(first, last) for every interval in ascending order.
    void ForEach(const std::function<void(uint64_t, uint64_t)>& visit) const;
    // Calls visit(first, last) for every maximal run of numbers within from..to that the set
    // does not hold, in ascending order, until visit returns false.
    void ForEachGap(uint64_t from, uint64_t to,
                    const std::function<bool(uint64_t, uint64_t)>& visit) const;

  private:
    std::map<uint64_t, uint64_t> intervals_;  // first -> last
    uint64_t count_ = 0;
};

}  // namespace hsweep

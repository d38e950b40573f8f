#include "deadline.h"

#include <algorithm>

Deadline Deadline::After(unsigned milliseconds) {
    Deadline deadline;
    deadline.limited_ = true;
    deadline.end_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    return deadline;
}

int Deadline::RemainingMs() const {
    if (!limited_) return -1;
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(end_ - std::chrono::steady_clock::now());
    return static_cast<int>(std::clamp<long long>(left.count(), 0, 0x7fffffff));
}

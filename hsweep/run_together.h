// Runs one body on several threads at once, the calling thread among them, and returns when
// every copy has returned. The copies share their work through whatever the body claims from
// (an atomic counter, say). When the system gives fewer threads than asked, fewer copies run.
#pragma once

#include <cstddef>
#include <functional>

namespace hsweep {

void RunTogether(size_t threads, const std::function<void()>& body);

}  // namespace hsweep

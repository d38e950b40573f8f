#include "run_together.h"

#include <system_error>
#include <thread>
#include <vector>

namespace hsweep {

void RunTogether(size_t threads, const std::function<void()>& body) {
    std::vector<std::thread> helpers;
    for (size_t i = 1; i < threads; ++i) {
        try {
            helpers.emplace_back(body);
        } catch (const std::system_error&) {
            break;  // no more threads: the copies running do the work
        }
    }
    body();
    for (auto& helper : helpers) helper.join();
}

}  // namespace hsweep

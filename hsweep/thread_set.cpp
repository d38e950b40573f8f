#include "thread_set.h"

namespace hsweep {

void TThreadSet::Start(std::function<void()> body) {
    const uint64_t id = nextId_++;
    threads_.emplace(id, std::thread([this, id, body = std::move(body)] {
                         body();
                         mailbox_.Post([this, id] { Reap(id); });
                     }));
}

void TThreadSet::Reap(uint64_t id) {
    const auto found = threads_.find(id);
    if (found == threads_.end()) return;
    found->second.join();
    threads_.erase(found);
}

void TThreadSet::WaitAll() {
    while (!threads_.empty()) mailbox_.WaitAndDrain();
}

}  // namespace hsweep

// Many reverse lookups at once on Windows: a bounded set of looker threads, each asking the
// system's resolver (getnameinfo) for one address after the other, hands its answers to the
// calling thread, which reports them. Lookers still waiting on the resolver when the caller
// leaves (stopped, woken) finish alone; their answers go nowhere and they ask nothing more.
#include <windows.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <mutex>

#include "net/detached_work_win32.h"
#include "net/handle_wait_win32.h"
#include "net/host_info.h"
#include "net/name_check_win32.h"

namespace hsweep::net {
namespace {

// Longest wait between two looks at stopped().
constexpr int kStopCheckMs = 50;
// Most lookers of one call, however many queries may be in flight.
constexpr size_t kMostLookers = 64;

struct TLookups {
    explicit TLookups(const std::vector<uint32_t>& wanted)
        : addrs(wanted), answered(CreateEventW(nullptr, FALSE, FALSE, nullptr)) {}
    ~TLookups() {
        if (answered) CloseHandle(answered);
    }
    TLookups(const TLookups&) = delete;
    TLookups& operator=(const TLookups&) = delete;

    const std::vector<uint32_t> addrs;
    const HANDLE answered;  // auto-reset: set after each answer
    std::mutex guard;
    size_t next = 0;
    bool quit = false;
    std::deque<std::pair<size_t, std::string>> answers;
};

void Look(const std::shared_ptr<TLookups>& lookups) {
    for (;;) {
        size_t index;
        {
            std::lock_guard lock(lookups->guard);
            if (lookups->quit || lookups->next >= lookups->addrs.size()) return;
            index = lookups->next++;
        }
        std::string name = BlockingReverseLookup(lookups->addrs[index]);
        {
            std::lock_guard lock(lookups->guard);
            if (lookups->quit) return;
            lookups->answers.emplace_back(index, std::move(name));
        }
        SetEvent(lookups->answered);
    }
}

void OneAfterTheOther(const std::vector<uint32_t>& addrs, const std::function<bool()>& stopped,
                      const std::function<void(size_t, const std::string&)>& found, int wake) {
    for (size_t i = 0; i < addrs.size() && !stopped(); ++i) {
        const std::string name = ReverseLookup(addrs[i], wake);
        if (stopped() || IsWoken(wake)) return;  // woken: the empty name is no answer
        found(i, name);
    }
}

}  // namespace

void ReverseLookups(const std::vector<uint32_t>& addrs, size_t in_flight,
                    const std::function<bool()>& stopped,
                    const std::function<void(size_t, const std::string&)>& found, int wake) {
    if (addrs.empty() || IsWoken(wake)) return;
    auto lookups = std::make_shared<TLookups>(addrs);
    if (!lookups->answered) {
        OneAfterTheOther(addrs, stopped, found, wake);
        return;
    }
    const size_t lookers = std::min({std::max<size_t>(in_flight, 1), addrs.size(), kMostLookers});
    size_t started = 0;
    while (started < lookers && RunDetached([lookups] { Look(lookups); })) ++started;
    if (started == 0) {
        OneAfterTheOther(addrs, stopped, found, wake);
        return;
    }
    size_t reported = 0;
    while (reported < addrs.size() && !stopped()) {
        const WaitOutcome outcome = WaitForObject(lookups->answered, Deadline(kStopCheckMs), wake);
        // A wake-up that came with an answer still ends the lookups.
        if (outcome == WaitOutcome::Woken || outcome == WaitOutcome::Failed || IsWoken(wake)) break;
        std::deque<std::pair<size_t, std::string>> batch;
        {
            std::lock_guard lock(lookups->guard);
            batch.swap(lookups->answers);
        }
        for (const auto& [index, name] : batch) {
            if (stopped()) break;
            found(index, name);
            ++reported;
        }
    }
    std::lock_guard lock(lookups->guard);
    lookups->quit = true;
}

}  // namespace hsweep::net

// Many reverse lookups at once through c-ares, on one channel driven by the calling thread.
//
// A channel reads the system's name servers and lookup order (files, then DNS) as the system
// resolver does, and answers from the hosts file before it asks any name server; the names it
// gives are the official names that getnameinfo gives. The time-out and the attempts are read
// here: c-ares knows neither option of resolv.conf, and it doubles the time-out at each round,
// where the system resolver gives every attempt the same time. So the channel makes one try,
// and an address whose try timed out is asked again while it has attempts left.
#include <ares.h>
#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "net/host_info.h"

namespace hsweep::net {
namespace {

// Longest wait between two looks at stopped().
constexpr int kStopCheckMs = 50;

// The system resolver's time-out of one attempt and its attempts: defaults and limits.
struct TResolverTiming {
    int timeoutSeconds = 5;
    int attempts = 2;
};
constexpr int kMostTimeoutSeconds = 30;
constexpr int kMostAttempts = 5;

// Applies the "timeout:N" and "attempts:N" words of an options text.
void ReadTimingOptions(const std::string& options, TResolverTiming& timing) {
    std::istringstream words(options);
    for (std::string word; words >> word;) {
        const auto value = [&word](size_t at) { return std::atoi(word.c_str() + at); };
        if (word.rfind("timeout:", 0) == 0) {
            timing.timeoutSeconds = std::clamp(value(8), 1, kMostTimeoutSeconds);
        } else if (word.rfind("attempts:", 0) == 0) {
            timing.attempts = std::clamp(value(9), 1, kMostAttempts);
        }
    }
}

// The options lines of resolv.conf, then the RES_OPTIONS variable, which overrides them.
TResolverTiming ReadResolverTiming() {
    TResolverTiming timing;
    std::ifstream conf("/etc/resolv.conf");
    for (std::string line; std::getline(conf, line);) {
        if (line.rfind("options", 0) == 0 && line.size() > 7 &&
            std::isspace(static_cast<unsigned char>(line[7])))
            ReadTimingOptions(line.substr(8), timing);
    }
    if (const char* env = std::getenv("RES_OPTIONS")) ReadTimingOptions(env, timing);
    return timing;
}

bool LibraryStarted() {
    static const bool started = ares_library_init(ARES_LIB_INIT_ALL) == ARES_SUCCESS;
    return started;
}

// The run of one call: where answers go, what is out, what is to be asked again.
struct Batch {
    const std::function<void(size_t, const std::string&)>* found = nullptr;
    size_t in_flight = 0;
    std::vector<size_t> again;
};

// One address's query; its callback finds the batch and the address's place through it.
struct Query {
    Batch* batch = nullptr;
    size_t index = 0;
    int attempts_left = 0;
};

void Answered(void* arg, int status, int timeouts, hostent* host) {
    Query& query = *static_cast<Query*>(arg);
    Batch& batch = *query.batch;
    --batch.in_flight;
    // Cancelled by the end of a stopped run: the caller no longer waits for it.
    if (status == ARES_ECANCELLED || status == ARES_EDESTRUCTION) return;
    const bool named = status == ARES_SUCCESS && host != nullptr && host->h_name != nullptr;
    if (!named && timeouts > 0 && --query.attempts_left > 0) {
        batch.again.push_back(query.index);
        return;
    }
    (*batch.found)(query.index, named ? host->h_name : "");
}

// Milliseconds until c-ares wants to act on a time-out, at most kStopCheckMs.
int NextWaitMs(ares_channel channel) {
    timeval most{0, kStopCheckMs * 1000};
    timeval left{};
    const timeval* wait = ares_timeout(channel, &most, &left);
    const long ms = wait->tv_sec * 1000L + (wait->tv_usec + 999) / 1000;
    return static_cast<int>(std::clamp(ms, 0L, static_cast<long>(kStopCheckMs)));
}

// Waits for the channel's sockets, its next time-out or wake, and lets c-ares handle what
// happened. False when wake became readable.
bool ServeChannel(ares_channel channel, int wake) {
    ares_socket_t sockets[ARES_GETSOCK_MAXNUM];
    const int wanted = ares_getsock(channel, sockets, ARES_GETSOCK_MAXNUM);
    pollfd watched[ARES_GETSOCK_MAXNUM + 1];
    nfds_t count = 0;
    for (int i = 0; i < ARES_GETSOCK_MAXNUM; ++i) {
        short events = 0;
        if (ARES_GETSOCK_READABLE(wanted, i)) events |= POLLIN;
        if (ARES_GETSOCK_WRITABLE(wanted, i)) events |= POLLOUT;
        if (events != 0) watched[count++] = pollfd{sockets[i], events, 0};
    }
    // A negative descriptor is skipped by poll.
    watched[count] = pollfd{wake, POLLIN, 0};
    const int ready = poll(watched, count + 1, NextWaitMs(channel));
    if (ready > 0 && watched[count].revents != 0) return false;
    if (ready <= 0) {
        // Time-outs only (or a signal): c-ares resends or gives up what is due.
        ares_process_fd(channel, ARES_SOCKET_BAD, ARES_SOCKET_BAD);
        return true;
    }
    for (nfds_t i = 0; i < count; ++i) {
        const short got = watched[i].revents;
        if (got == 0) continue;
        const bool readable = (got & (POLLIN | POLLERR | POLLHUP)) != 0;
        const bool writable = (got & POLLOUT) != 0;
        ares_process_fd(channel, readable ? watched[i].fd : ARES_SOCKET_BAD,
                        writable ? watched[i].fd : ARES_SOCKET_BAD);
    }
    return true;
}

// Without a channel (c-ares could not start): one system lookup after the other.
void OneAfterTheOther(const std::vector<uint32_t>& addrs, const std::function<bool()>& stopped,
                      const std::function<void(size_t, const std::string&)>& found, int wake) {
    for (size_t i = 0; i < addrs.size() && !stopped(); ++i) {
        const std::string name = ReverseLookup(addrs[i], wake);
        if (stopped()) return;  // woken: the empty name is no answer
        found(i, name);
    }
}

}  // namespace

void ReverseLookups(const std::vector<uint32_t>& addrs, size_t in_flight,
                    const std::function<bool()>& stopped,
                    const std::function<void(size_t, const std::string&)>& found, int wake) {
    if (addrs.empty()) return;
    const TResolverTiming timing = ReadResolverTiming();
    ares_options options{};
    options.timeout = timing.timeoutSeconds * 1000;
    options.tries = 1;
    ares_channel channel = nullptr;
    if (!LibraryStarted() ||
        ares_init_options(&channel, &options, ARES_OPT_TIMEOUTMS | ARES_OPT_TRIES) !=
            ARES_SUCCESS) {
        OneAfterTheOther(addrs, stopped, found, wake);
        return;
    }
    in_flight = std::max<size_t>(in_flight, 1);
    Batch batch{&found, 0, {}};
    batch.again.reserve(addrs.size());
    std::vector<Query> queries(addrs.size());
    size_t next = 0;
    const auto ask = [&](size_t index) {
        in_addr addr{};
        addr.s_addr = htonl(addrs[index]);
        ++batch.in_flight;
        ares_gethostbyaddr(channel, &addr, sizeof addr, AF_INET, Answered, &queries[index]);
    };
    for (;;) {
        // Addresses asked again go first; an answer from the hosts file comes inside
        // ares_gethostbyaddr itself.
        while (batch.in_flight < in_flight && (!batch.again.empty() || next < addrs.size())) {
            if (!batch.again.empty()) {
                const size_t index = batch.again.back();
                batch.again.pop_back();
                ask(index);
            } else {
                queries[next] = Query{&batch, next, timing.attempts};
                ask(next++);
            }
        }
        if (batch.in_flight == 0 || stopped() || !ServeChannel(channel, wake)) break;
    }
    // Cancels what is still out; those callbacks report nothing.
    ares_destroy(channel);
}

}  // namespace hsweep::net

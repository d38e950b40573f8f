// A bare sweep over the network probes alone, without the scan engine: N workers claim
// addresses from one atomic counter and ping each once through one shared echo socket, as the
// engine's workers do (addresses ending in .0 or .255 are skipped). Prints the number of hosts that
// answered and the time.
//
//   hsweep-sweep-driver FIRST LAST [--threads N] [--timeout MS]
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "net/icmp_echo.h"

namespace {

std::optional<uint32_t> ParseDotted(const char* text) {
    uint32_t addr = 0;
    for (int part = 0; part < 4; ++part) {
        char* end = nullptr;
        const unsigned long octet = std::strtoul(text, &end, 10);
        if (end == text || octet > 255 || (part < 3 ? *end != '.' : *end != '\0')) {
            return std::nullopt;
        }
        addr = addr << 8 | static_cast<uint32_t>(octet);
        text = end + 1;
    }
    return addr;
}

int Usage() {
    std::fputs("usage: hsweep-sweep-driver FIRST LAST [--threads N] [--timeout MS]\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Usage();
    const auto first = ParseDotted(argv[1]);
    const auto last = ParseDotted(argv[2]);
    int threads = 40;
    int timeout_ms = 200;
    for (int i = 3; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--threads") == 0)
            threads = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--timeout") == 0)
            timeout_ms = std::atoi(argv[i + 1]);
        else
            return Usage();
    }
    if (!first || !last || *first > *last || threads < 1 || threads > 1000) return Usage();

    std::string error;
    const auto echo = hsweep::net::IcmpEcho::Open(&error);
    if (!echo) {
        std::fprintf(stderr, "hsweep-sweep-driver: %s\n", error.c_str());
        return 1;
    }
    const auto start = std::chrono::steady_clock::now();
    std::atomic<uint64_t> next{0};
    std::atomic<int> alive{0};
    std::vector<std::thread> workers;
    for (int i = 0; i < threads; ++i) {
        workers.emplace_back([&, e = echo.get()] {
            for (uint64_t at; (at = *first + next.fetch_add(1)) <= *last;) {
                const uint32_t addr = static_cast<uint32_t>(at);
                if ((addr & 0xFF) == 0 || (addr & 0xFF) == 255) continue;
                if (e->Ping(addr, timeout_ms)) alive.fetch_add(1);
            }
        });
    }
    for (auto& w : workers) w.join();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - start)
                        .count();
    std::printf("%d alive in %lld ms\n", alive.load(), static_cast<long long>(ms));
    return 0;
}

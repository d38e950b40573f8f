// Prints, in one run: the library's exchanges per second against tallysim with no answer
// delay next to the ping-pong limit of the same byte counts, and the aggregate rate of 64
// links on 64 threads against 64 connections with a 20 ms answer delay next to 64 times one
// link's rate. The goals are printed beside the figures.
//
// The machine is shared, so its load changes while the benchmark runs: the library and the
// ping-pong take turns in short rounds, and the figures are the medians of the rounds (the
// ratio the median of each round's own ratio), so that a change of load hits both sides.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "ping_pong.h"
#include "tallylink.h"
#include "tcp_server.h"

namespace {

using Clock = std::chrono::steady_clock;

// Runs status requests on `handles`, one thread per handle, for `seconds`; exchanges per
// second over all of them, or -1 when one failed.
double LinkRate(const std::vector<int>& handles, double seconds) {
    std::atomic<long> total{0};
    std::atomic<bool> failed{false};
    auto start = Clock::now();
    auto deadline = start + std::chrono::duration<double>(seconds);
    std::vector<std::thread> threads;
    for (int handle : handles) {
        threads.emplace_back([&, handle] {
            long count = 0;
            while (Clock::now() < deadline) {
                if (MandaPaqueteFiscal(handle, "*") != 0) {
                    failed = true;
                    break;
                }
                ++count;
            }
            total += count;
        });
    }
    for (std::thread& t : threads) t.join();
    double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    return failed ? -1 : total / elapsed;
}

std::vector<int> OpenLinks(int port, int count) {
    std::vector<int> handles;
    for (int i = 0; i < count; ++i) {
        int h = OpenTcpFiscal("127.0.0.1", port, 5000, 0);
        if (h < 0) {
            std::fprintf(stderr, "bench_exchange: open failed (%d)\n", h);
            std::exit(1);
        }
        handles.push_back(h);
    }
    return handles;
}

void CloseLinks(const std::vector<int>& handles) {
    for (int h : handles) CloseComFiscal(h);
}

// Bytes of one status exchange as the library and tallysim make it: the packet, then ACK and
// the answer with its checksum, then the final ACK.
int AnswerBytes(int handle) {
    char answer[TALLY_BUFFER_SIZE];
    std::strcpy(answer, Puertos[handle].Answer);
    return 1 + static_cast<int>(std::strlen(answer)) + 4;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

constexpr int kRounds = 15;
constexpr double kLimitGoal = 0.80;
constexpr double kScalingGoal = 0.80;

}  // namespace

int main(int argc, char** argv) {
    double seconds = argc > 1 ? std::atof(argv[1]) : 2.0;
    if (seconds <= 0) seconds = 2.0;

    SimConfig quick;
    TcpServer quick_server(quick);
    int quick_port = quick_server.Listen("127.0.0.1", 0);
    quick_server.Start();
    std::vector<int> one = OpenLinks(quick_port, 1);
    MandaPaqueteFiscal(one[0], "*");
    int request = static_cast<int>(std::strlen(Puertos[one[0]].Packet));
    int reply = AnswerBytes(one[0]);
    std::vector<double> library_rounds, limit_rounds, ratio_rounds;
    for (int round = 0; round < kRounds; ++round) {
        const double library = LinkRate(one, seconds / kRounds);
        const double limit = PingPongRate(request, reply, seconds / kRounds);
        library_rounds.push_back(library);
        limit_rounds.push_back(limit);
        ratio_rounds.push_back(limit > 0 ? library / limit : 0);
    }
    CloseLinks(one);
    quick_server.Stop();
    const double library = Median(library_rounds);
    const double limit = Median(limit_rounds);

    SimConfig slow;
    slow.answer_delay_ms = 20;
    TcpServer slow_server(slow);
    int slow_port = slow_server.Listen("127.0.0.1", 0);
    slow_server.Start();
    std::vector<int> single = OpenLinks(slow_port, 1);
    double one_link = LinkRate(single, seconds);
    CloseLinks(single);
    std::vector<int> many = OpenLinks(slow_port, 64);
    double sixty_four = LinkRate(many, seconds);
    CloseLinks(many);
    slow_server.Stop();

    std::printf("status exchange: %d bytes out, %d bytes back, 1 byte out\n", request, reply);
    std::printf("medians of %d alternating rounds\n", kRounds);
    std::printf("library against tallysim, no delay:   %10.0f exchanges/s\n", library);
    std::printf("ping-pong limit, same byte counts:     %10.0f exchanges/s\n", limit);
    std::printf("  library / limit = %.2f   (goal: at least %.2f)\n", Median(ratio_rounds),
                kLimitGoal);
    std::printf("one link, 20 ms answer delay:          %10.1f exchanges/s\n", one_link);
    std::printf("64 links on 64 threads, 20 ms delay:   %10.1f exchanges/s\n", sixty_four);
    std::printf("  64 links / (64 x one link) = %.2f   (goal: at least %.2f)\n",
                sixty_four / (64 * one_link), kScalingGoal);
    bool ok = *std::min_element(library_rounds.begin(), library_rounds.end()) > 0 && one_link > 0 &&
              sixty_four > 0;
    return ok ? 0 : 1;
}

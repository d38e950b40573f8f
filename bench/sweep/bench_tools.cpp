// Small tools for bench/sweep/run, one per subcommand:
//   measure [--fine] OUT SECONDS CMD...
//                             runs CMD with its output in OUT, killed after SECONDS; prints
//                             "wall_ms cpu_ms maxrss_kb status" (CPU is user + system time,
//                             maxrss its peak memory); --fine gives the times to 0.01 ms. CMD
//                             is the only process measured: no wrapper's start-up is counted.
//   listen PORT...            listens on 127.0.0.1 at each port until killed
//   resolver ADDR DELAY_MS    a name server on ADDR:53 (UDP) that answers every reverse
//                             lookup with a name after DELAY_MS, anything else "no such
//                             name" at once; runs until killed
//   rows N                    fills a result list with the N rows of a range, as a sweep
//                             does, and prints the bytes the list took per row
// Only for namespaces the benchmark makes: nothing here sends to any other address.
#include <arpa/inet.h>
#include <malloc.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "host_list.h"
#include "ip_helpers.h"

namespace {

using Clock = std::chrono::steady_clock;

// Bytes the allocator has handed out, large blocks (mapped on their own) included.
size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// The command being measured, for the alarm that ends it.
volatile sig_atomic_t measuredChild = 0;
volatile sig_atomic_t measuredTimedOut = 0;

void KillMeasuredChild(int) {
    measuredTimedOut = 1;
    if (measuredChild > 0) kill(measuredChild, SIGKILL);
}

int Measure(int argc, char** argv) {
    int at = 2;
    const bool fine = at < argc && std::strcmp(argv[at], "--fine") == 0;
    if (fine) ++at;
    if (argc < at + 3) return 2;
    const char* outPath = argv[at];
    const unsigned seconds = static_cast<unsigned>(std::atoi(argv[at + 1]));
    char** command = argv + at + 2;
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const int out = open(outPath, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out >= 0) dup2(out, STDOUT_FILENO);
        const int null = open("/dev/null", O_RDWR);
        if (null >= 0) {
            dup2(null, STDERR_FILENO);
            dup2(null, STDIN_FILENO);
        }
        execvp(command[0], command);
        _exit(127);
    }
    if (child < 0) return 1;
    measuredChild = child;
    struct sigaction onAlarm {};
    onAlarm.sa_handler = KillMeasuredChild;
    sigaction(SIGALRM, &onAlarm, nullptr);
    alarm(seconds > 0 ? seconds : 1);
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0) {
    }
    alarm(0);
    const double wallMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    const double cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
                         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
    // A command killed by the time limit reports 124, as timeout(1) would.
    const int exitStatus = measuredTimedOut ? 124 : WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (fine) {
        std::printf("%.2f %.2f %ld %d\n", wallMs, cpuMs, usage.ru_maxrss, exitStatus);
    } else {
        std::printf("%lld %ld %ld %d\n", static_cast<long long>(wallMs), static_cast<long>(cpuMs),
                    usage.ru_maxrss, exitStatus);
    }
    return 0;
}

int Listen(int argc, char** argv) {
    std::vector<int> sockets;
    for (int i = 2; i < argc; ++i) {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        const int one = 1;
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_port = htons(static_cast<uint16_t>(std::atoi(argv[i])));
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (bind(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 || listen(fd, 4096) != 0) {
            std::perror("listen");
            return 1;
        }
        sockets.push_back(fd);
    }
    std::puts("ready");
    std::fflush(stdout);
    for (;;) pause();
}

// The answer to one query: the same id and question, a name for a reverse lookup.
std::vector<uint8_t> Answer(const uint8_t* query, size_t size) {
    if (size < 12) return {};
    size_t at = 12;
    std::vector<std::string> labels;
    while (at < size && query[at] != 0) {
        const size_t length = query[at];
        if (length > 63 || at + 1 + length > size) return {};
        labels.emplace_back(reinterpret_cast<const char*>(query) + at + 1, length);
        at += 1 + length;
    }
    if (at + 5 > size) return {};
    const uint16_t type = static_cast<uint16_t>(query[at + 1] << 8 | query[at + 2]);
    const size_t questionEnd = at + 5;
    std::vector<uint8_t> answer(query, query + questionEnd);
    answer[2] = static_cast<uint8_t>(0x80 | (query[2] & 0x01));  // a response; RD as asked
    answer[3] = 0x80;                                            // recursion available
    answer[6] = answer[7] = answer[8] = answer[9] = answer[10] = answer[11] = 0;
    const bool reverse = type == 12 && labels.size() == 6 && labels[4] == "in-addr";
    if (!reverse) {
        answer[3] |= 3;  // no such name
        return answer;
    }
    answer[7] = 1;
    const std::string host =
        "host-" + labels[3] + "-" + labels[2] + "-" + labels[1] + "-" + labels[0];
    std::vector<uint8_t> name;
    for (const std::string& label : {host, std::string("bench")}) {
        name.push_back(static_cast<uint8_t>(label.size()));
        name.insert(name.end(), label.begin(), label.end());
    }
    name.push_back(0);
    const uint8_t record[] = {0xC0,
                              0x0C,
                              0,
                              12,
                              0,
                              1,
                              0,
                              0,
                              0,
                              60,
                              static_cast<uint8_t>(name.size() >> 8),
                              static_cast<uint8_t>(name.size())};
    answer.insert(answer.end(), record, record + sizeof record);
    answer.insert(answer.end(), name.begin(), name.end());
    return answer;
}

int Resolver(int argc, char** argv) {
    if (argc < 4) return 2;
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(53);
    if (inet_pton(AF_INET, argv[2], &at.sin_addr) != 1 ||
        bind(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0) {
        std::perror("resolver");
        return 1;
    }
    const auto delay = std::chrono::milliseconds(std::atoi(argv[3]));
    struct Pending {
        Clock::time_point due;
        sockaddr_in to;
        std::vector<uint8_t> bytes;
    };
    std::vector<Pending> pending;  // in arrival order, so in order of due time
    std::puts("ready");
    std::fflush(stdout);
    for (;;) {
        int wait = -1;
        if (!pending.empty()) {
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(pending.front().due - Clock::now());
            wait = static_cast<int>(std::max<long long>(0, left.count()));
        }
        pollfd readable{fd, POLLIN, 0};
        if (poll(&readable, 1, wait) > 0) {
            uint8_t query[512];
            sockaddr_in from{};
            socklen_t fromSize = sizeof from;
            const ssize_t got =
                recvfrom(fd, query, sizeof query, 0, reinterpret_cast<sockaddr*>(&from), &fromSize);
            if (got > 0) {
                auto bytes = Answer(query, static_cast<size_t>(got));
                const bool named = bytes.size() > 7 && bytes[7] == 1;
                if (named) {
                    pending.push_back({Clock::now() + delay, from, std::move(bytes)});
                } else if (!bytes.empty()) {
                    sendto(fd, bytes.data(), bytes.size(), 0,
                           reinterpret_cast<const sockaddr*>(&from), sizeof from);
                }
            }
        }
        while (!pending.empty() && pending.front().due <= Clock::now()) {
            const Pending& next = pending.front();
            sendto(fd, next.bytes.data(), next.bytes.size(), 0,
                   reinterpret_cast<const sockaddr*>(&next.to), sizeof next.to);
            pending.erase(pending.begin());
        }
    }
}

int Rows(int argc, char** argv) {
    if (argc < 3) return 2;
    const uint32_t count = static_cast<uint32_t>(std::atol(argv[2]));
    const size_t before = HeapInUse();
    {
        hsweep::THostList list;
        const uint64_t epoch = list.NewEpoch();
        for (uint32_t i = 0; i < count; ++i) list.AppendAddressInEpoch(0x0A000000 + i, epoch);
        for (uint32_t i = 0; i < count; i += 2)
            list.MarkAliveInEpoch(hsweep::NumToIPStr(0x0A000000 + i), false, epoch);
        list.FillEmptyInfoCells();
        const size_t after = HeapInUse();
        std::printf("%.1f\n", static_cast<double>(after - before) / count);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string what = argc > 1 ? argv[1] : "";
    if (what == "measure") return Measure(argc, argv);
    if (what == "listen") return Listen(argc, argv);
    if (what == "resolver") return Resolver(argc, argv);
    if (what == "rows") return Rows(argc, argv);
    std::fputs(
        "usage: hsweep-bench-tools measure [--fine] OUT SECONDS CMD... | listen PORT... | "
        "resolver ADDR DELAY_MS | rows N\n",
        stderr);
    return 2;
}

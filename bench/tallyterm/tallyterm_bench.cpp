// Prints, in one run: the time from starting tallyterm to its first menu against tallysim on
// a pseudo-terminal (model named with -m, and found by the model search), and the round trip of
// one menu command at the console (key typed to answer shown, and back to the menu) next to the
// stand-in's own answer time, measured through the library alone on the same kind of line.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "pty_session.h"
#include "stand_in.h"
#include "tallylink.h"
#include "temp_dir.h"

namespace {

using Clock = std::chrono::steady_clock;

const std::string kTallyterm = std::string(TALLY_BUILD_DIR) + "/bin/tallyterm";
const std::string kVersion627 = "KDX/M-627F V: 01.00";

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Start to first menu; -1 when the menu did not come.
double StartToMenu(const std::string& line, const std::vector<std::string>& extra) {
    PtySession term(100, 40);
    std::vector<std::string> args = {"-p", line};
    args.insert(args.end(), extra.begin(), extra.end());
    const auto start = Clock::now();
    term.Start(kTallyterm, args);
    if (!term.WaitForText("Comando :", 60000)) return -1;
    const double elapsed = MillisecondsSince(start);
    term.Send("\x1b");
    term.WaitForExit(10000);
    return elapsed;
}

// Milliseconds per status command typed at the menu, answered, closed with a key; -1 on failure.
double ConsoleRoundTrip(const std::string& line, int commands) {
    PtySession term(100, 40);
    term.Start(kTallyterm, {"-p", line, "-m", "627v100"});
    if (!term.WaitForText("Comando :", 60000)) return -1;
    const auto start = Clock::now();
    for (int i = 0; i < commands; ++i) {
        term.Send("1\r");
        if (!term.WaitForText("Otra tecla para continuar", 10000)) return -1;
        term.Send(" ");
        if (!term.WaitForText("Página 1/3", 10000)) return -1;
    }
    const double per_command = MillisecondsSince(start) / commands;
    term.Send("\x1b");
    term.WaitForExit(10000);
    return per_command;
}

// Milliseconds per status request sent through the library alone; -1 on failure.
double LibraryExchange(const std::string& line, int exchanges) {
    SetComDevice(1, line.c_str());
    const int handle = OpenComFiscal(1, 0);
    if (handle < 0) return -1;
    const auto start = Clock::now();
    for (int i = 0; i < exchanges; ++i) {
        if (MandaPaqueteFiscal(handle, "*") != 0) {
            CloseComFiscal(handle);
            return -1;
        }
    }
    const double per_exchange = MillisecondsSince(start) / exchanges;
    CloseComFiscal(handle);
    return per_exchange;
}

}  // namespace

int main() {
    TempDir dir;
    StandIn sim(dir.path());
    if (!sim.StartLine({"--model", kVersion627})) {
        std::fprintf(stderr, "bench/tallyterm: tallysim did not start\n");
        return 1;
    }
    std::vector<double> named;
    for (int i = 0; i < 5; ++i) named.push_back(StartToMenu(sim.LinePath(), {"-m", "627v100"}));
    const double searched = StartToMenu(sim.LinePath(), {});
    const double console = ConsoleRoundTrip(sim.LinePath(), 20);
    const double library = LibraryExchange(sim.LinePath(), 200);
    if (*std::min_element(named.begin(), named.end()) < 0 || searched < 0 || console < 0 ||
        library < 0) {
        std::fprintf(stderr, "bench/tallyterm: a run failed\n");
        return 1;
    }
    std::printf("start to first menu, model named (-m):   %8.1f ms (median of 5)\n", Median(named));
    std::printf("start to first menu, model searched:     %8.1f ms (includes 3 s of fixed waits)\n",
                searched);
    std::printf(
        "status command at the console:           %8.2f ms per command (20 commands;\n"
        "                                          key to answer shown and back to the menu)\n",
        console);
    std::printf("status request through the library only: %8.2f ms per exchange (200 exchanges)\n",
                library);
    std::printf("console overhead per command:            %8.2f ms\n", console - library);
    return 0;
}

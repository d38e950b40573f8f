// The stand-in printer tallysim, started for one test: on a pseudo-terminal line (as on a
// serial port) or on a loopback TCP port (as behind an Ethernet-to-serial converter, or as a
// print server), stopped again at the end.
#ifndef TESTS_TALLYTERM_STAND_IN_H
#define TESTS_TALLYTERM_STAND_IN_H

#include <sys/types.h>

#include <string>
#include <vector>

class StandIn {
  public:
    explicit StandIn(std::string folder) : folder_(std::move(folder)) {}
    ~StandIn() { Stop(); }
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

    // Serves a pseudo-terminal line linked at LinePath(); false when it did not come up.
    bool StartLine(const std::vector<std::string>& options);
    // Serves a loopback TCP port, Port(); false when it did not come up.
    bool StartTcp(const std::vector<std::string>& options);
    void Stop();

    std::string LinePath() const { return folder_ + "/ttyFISCAL"; }
    int Port() const { return port_; }

  private:
    bool Launch(std::vector<std::string> args);

    std::string folder_;
    pid_t pid_ = -1;
    int port_ = 0;
};

// A loopback port that nobody listens on (bound, then closed again).
int UnusedLoopbackPort();

#endif

// tallysim as a child process whose end can be awaited with a bound, so that a test of a
// stop fails instead of hanging when the program does not end.
#ifndef TESTS_SIM_SIM_PROCESS_H
#define TESTS_SIM_SIM_PROCESS_H

#include <string>
#include <vector>

class SimProcess {
  public:
    // Starts `argv` with standard output and error going to `output`.
    SimProcess(const std::vector<std::string>& argv, const std::string& output);
    // Kills the program if it still runs.
    ~SimProcess();
    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;

    // Asks the program to stop, as a user's kill would (SIGTERM).
    void Terminate();
    // The exit status once the program ended within `timeout_ms`; -1 while it still runs;
    // 128 + the signal number when a signal ended it.
    int WaitFor(long timeout_ms);

  private:
    int pid_ = -1;
    int status_ = -1;
};

#endif

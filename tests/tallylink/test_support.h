// Helpers of the link library's tests: a scripted peer on a loopback socket, packet building
// done independently of the library, temporary folders and child processes.
#ifndef TESTS_TALLYLINK_TEST_SUPPORT_H
#define TESTS_TALLYLINK_TEST_SUPPORT_H

#include <functional>
#include <string>
#include <thread>
#include <vector>

// A packet as a printer or the library frames it: STX, number, ESC (new protocol), data, ETX
// and four checksum digits.
std::string Frame(unsigned char number, const std::string& data, bool with_esc = false,
                  bool upper = false);

// The peer's side of one accepted connection. Reads wait at most `timeout_ms`.
class PeerConnection {
  public:
    explicit PeerConnection(int sock) : sock_(sock) {}
    // Exactly `count` bytes, or fewer when the time-out or the end of the connection came first.
    std::string Read(std::size_t count, long timeout_ms = 3000);
    // One packet STX..ETX plus four checksum digits; empty on time-out.
    std::string ReadPacket(long timeout_ms = 3000);
    void Send(const std::string& bytes);
    // True when nothing arrives within `timeout_ms`.
    bool Quiet(long timeout_ms);
    void Close();

  private:
    int sock_;
};

// A scripted printer on a loopback port: the script runs on a thread of its own against the
// first connection; failures inside it are recorded with gtest's ADD_FAILURE.
class FakePeer {
  public:
    FakePeer();
    ~FakePeer();
    int port() const { return port_; }
    void Run(std::function<void(PeerConnection&)> script);
    // Waits for the script to end.
    void Join();

  private:
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
};

// A folder under the system's temporary folder, removed with its contents at the end.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

// A program of the build, started with arguments; stopped with SIGTERM when destroyed.
class ChildProcess {
  public:
    explicit ChildProcess(const std::vector<std::string>& argv, const std::string& output = "");
    ~ChildProcess();
    // Exit status after waiting for the end, or -1.
    int Wait();
    void Terminate();

  private:
    int pid_ = -1;
};

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);
std::string BuildProgram(const std::string& name);  // TALLY_BUILD_DIR/bin/<name>
// Waits up to 2 s for tallysim's --port-file to hold a whole line; the port, or -1.
int WaitForPortFile(const std::string& path);
void SleepMs(long ms);

#endif

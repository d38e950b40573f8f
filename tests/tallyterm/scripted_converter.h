// A scripted Ethernet-to-serial converter on a loopback port, for the console's converter mode:
// it acknowledges every command packet and answers it with the next scripted answer, framed
// in the packet's own number and protocol (with or without the ESC of the new protocol).
// An answer is what follows the echoed command byte ("" gives a packet with no field at all);
// commands past the script are answered with the last entry. Commands are recorded.
#ifndef TESTS_TALLYTERM_SCRIPTED_CONVERTER_H
#define TESTS_TALLYTERM_SCRIPTED_CONVERTER_H

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class ScriptedConverter {
  public:
    explicit ScriptedConverter(std::vector<std::string> answers);
    ~ScriptedConverter();
    ScriptedConverter(const ScriptedConverter&) = delete;
    ScriptedConverter& operator=(const ScriptedConverter&) = delete;

    int Port() const { return port_; }
    // The data of each command packet received (command byte and fields).
    std::vector<std::string> Commands() const;

  private:
    void Serve();
    // Answers each complete packet at the start of `pending`; leaves an incomplete one.
    void AnswerPackets(int peer, std::string& pending);

    std::vector<std::string> answers_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex lock_;
    std::vector<std::string> commands_;
    std::thread thread_;
};

#endif

// Faults of the serial line itself, between the printer and the client, as a long or noisy
// cable, a loose connector or a flaky adapter makes them: a byte lost, a byte changed, noise
// between two packets, and a pause longer than a reader waits for a byte. The printer behind
// the line is not at fault: it sends and receives what it always does, and the line spoils it.
#ifndef TALLYSIM_LINE_FAULTS_H
#define TALLYSIM_LINE_FAULTS_H

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

enum class LineFaultKind {
    kDrop,    // one byte of a burst is lost (either direction)
    kChange,  // one byte of a burst arrives changed (either direction)
    kNoise,   // a few random bytes reach the client before what the printer sends
    kPause,   // what the printer sends is held up for the pause, and so is all after it
};

struct LineFaultRule {
    LineFaultKind kind;
    double probability;  // of each burst of bytes the line carries
};

struct LineFaultOptions {
    std::vector<LineFaultRule> rules;
    long pause_ms = 2500;  // longer than the 2000 ms a serial reader waits for one byte
};

// Parses "KIND:P" (KIND drop, change, noise or pause; P from 0 to 1); false when malformed.
bool ParseLineFault(std::string_view text, LineFaultRule& rule);

class LineFaults {
  public:
    LineFaults(const LineFaultOptions& options, std::uint32_t seed);

    bool Any() const { return !options_.rules.empty(); }
    long PauseMs() const { return options_.pause_ms; }

    // A burst from the printer to the client, as it arrives.
    std::string ToClient(std::string_view bytes);
    // A burst from the client to the printer, as it arrives.
    std::string ToPrinter(std::string_view bytes);
    // Whether the burst the printer sends now is held up for PauseMs.
    bool Pauses();

  private:
    bool Strikes(LineFaultKind kind);
    void Spoil(std::string& bytes);

    LineFaultOptions options_;
    std::mt19937 random_;
};

#endif

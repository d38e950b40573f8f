// What the stand-in printer is told to be: its answers, its timing and the faults it injects.
#ifndef TALLYSIM_SIM_CONFIG_H
#define TALLYSIM_SIM_CONFIG_H

#include <cstdint>
#include <string>
#include <vector>

enum class FaultKind {
    kChecksum,  // the answer carries a wrong checksum (a NAK gets the right one)
    kNak,       // the command is refused with NAK instead of ACK
    kNumber,    // an answer with the previous packet number comes first, then the right one
    kGarbage,   // bytes of noise before the acknowledgement
    kSilence,   // the command is ignored: no acknowledgement, no answer
    kDrop,      // the connection is closed when the command arrives
};

// When a fault strikes: on given packets of a connection (1 = the first packet received,
// resends included), or at random with a probability drawn from the seeded generator.
struct FaultRule {
    FaultKind kind;
    std::vector<int> packets;  // empty: use `probability`
    double probability = 1.0;
};

struct PrinterProfile;

struct SimConfig {
    // The model it is (--printer); null: the generic stand-in with the fixed answers below.
    const PrinterProfile* profile = nullptr;
    unsigned printer_status = 0x0080;
    unsigned fiscal_status = 0x0600;
    // With a profile the status words follow the fiscal state, unless given on the command line.
    bool printer_status_given = false;
    bool fiscal_status_given = false;
    // Model name of the version answer (7Fh): by default a common Argentine printer's, so that
    // the console started on a plain stand-in identifies it and shows that model's menu.
    std::string model = "KDX/M-627F V: 01.00";
    bool model_given = false;         // with a profile: replaces the model's own name
    std::string firmware = "1.00";    // second field of the version answer
    std::vector<std::string> fields;  // answer fields of every other command (no profile)
    bool epson = false;               // no ACK to commands, upper-case checksum digits
    bool upper_checksum = false;      // upper-case digits in normal mode too
    long answer_delay_ms = 0;         // time between the acknowledgement and the answer
    int keepalive_bytes = 0;          // DC2/DC4 bytes spread over the delay
    long line_ms = 0;                 // with a profile: printing time of one line, with a
                                      // keep-alive byte per line printed
    int statprn_polls = 0;            // answers of "still busy" (STATPRN) before a command's own
    int notices = 0;                  // print server: keep-alive notices before each answer
    long notice_gap_ms = 10;          // print server: pause between two messages
    std::vector<FaultRule> faults;
    std::uint32_t seed = 1;
};

#endif

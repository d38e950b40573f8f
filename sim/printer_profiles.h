// The printer models tallysim can be: one profile per model name that the console accepts,
// each belonging to a family whose printers answer alike (status layout, version request,
// framing, command codes).
#ifndef TALLYSIM_PRINTER_PROFILES_H
#define TALLYSIM_PRINTER_PROFILES_H

#include <span>
#include <string_view>

enum class Family {
    kVK7V100,
    kM510V100,
    kMD690V100,
    kM627V100,
    kM637V100,
    kM260V100,
    kM394V100,
    kMR6000V100,  // the RG3561 printers
    kMR6000MEV100,
    kM627UYV100,
    kVK7MEXV100,
    kMCHAUDV100,
    kMCHILEV100,
    kVK7MV100,
    kM60880PAV100,
    kMR300VEV100,
};

// How a family lays out its status answer and which command asks for it.
enum class StatusLayout {
    kArgentine,  // 2Ah: last numbers, two-byte auxiliary status (field 3), document (field 5)
    kRg3561,     // 2Ah: auxiliary flag word, internal state, document in progress, counters
    kMexico,     // 2Ah: one-character auxiliary state first
    kChile,      // 53h: one-character auxiliary state in field 3; '*' is not known
    kLatin,      // Panama and Venezuela: 2Ah auxiliary (field 2) and document (field 3)
};

struct FamilyTraits {
    Family family;
    const char* name;  // the family's name in the console
    StatusLayout layout;
    bool knows_version_request;  // 7Fh; the others answer it as an unknown command
    bool epson;                  // Epson-style framing: no ACK, upper-case checksum digits
    bool statprn;                // may answer STATPRN while busy (new protocol)
};

struct PrinterProfile {
    const char* name;      // what `tallyterm -m` takes (compared ignoring case)
    const char* reported;  // the model text of the version answer (UTF-8 here, CP850 on the wire)
    int id;                // the console's model identifier
    Family family;
    const char* region;
};

std::span<const PrinterProfile> AllProfiles();
// The profile of a model name, ignoring case; null when there is none.
const PrinterProfile* FindProfile(std::string_view name);
const FamilyTraits& TraitsOf(Family family);

// The opcode of a family's own status request ('*' for most, 'S' for the Chilean ones).
unsigned char StatusOpcode(Family family);

#endif

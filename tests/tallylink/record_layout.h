// The fields of the exported record Puerto as the compiler laid them out, in the order of the
// field table. Callers read Puertos directly, so each platform's test compares these with the
// offsets and sizes written down for that platform.
#ifndef TESTS_TALLYLINK_RECORD_LAYOUT_H
#define TESTS_TALLYLINK_RECORD_LAYOUT_H

#include <cstddef>
#include <ostream>
#include <vector>

#include "tallylink.h"

struct RecordField {
    const char* name;
    std::size_t offset;
    std::size_t size;
    bool operator==(const RecordField& other) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const RecordField& field) {
    return out << field.name << " at " << field.offset << ", " << field.size << " bytes";
}

#define TALLY_RECORD_FIELD(f)                                              \
    RecordField {                                                          \
#f, offsetof(Puerto, f), sizeof(static_cast <Puerto*>(nullptr)->f) \
    }

inline std::vector<RecordField> RecordFields() {
    return {TALLY_RECORD_FIELD(Handle),         TALLY_RECORD_FIELD(InUse),
            TALLY_RECORD_FIELD(Packet),         TALLY_RECORD_FIELD(Answer),
            TALLY_RECORD_FIELD(RxPacketNumber), TALLY_RECORD_FIELD(ExpectedPacketNumber),
            TALLY_RECORD_FIELD(RxCommand),      TALLY_RECORD_FIELD(PacketNumber),
            TALLY_RECORD_FIELD(ComHandle),      TALLY_RECORD_FIELD(OpenMode),
            TALLY_RECORD_FIELD(LastError),      TALLY_RECORD_FIELD(Overlapped),
            TALLY_RECORD_FIELD(Semaphore),      TALLY_RECORD_FIELD(OwnerProcessId),
            TALLY_RECORD_FIELD(ReadTimeout),    TALLY_RECORD_FIELD(AbortRequested),
            TALLY_RECORD_FIELD(IsTcp),          TALLY_RECORD_FIELD(IsGadget),
            TALLY_RECORD_FIELD(BaudRate),       TALLY_RECORD_FIELD(Close),
            TALLY_RECORD_FIELD(SendByte),       TALLY_RECORD_FIELD(SendCommand),
            TALLY_RECORD_FIELD(BufferEmpty),    TALLY_RECORD_FIELD(GetByte),
            TALLY_RECORD_FIELD(GetByteTimed)};
}

#undef TALLY_RECORD_FIELD

#endif

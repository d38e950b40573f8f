#include "send_counter.h"

#include "tallylink.h"

namespace {

// The link's own writer, which the counting one calls; the console has one link at a time.
TallySendCommandOp link_writer = nullptr;
int sends = 0;

int CountingWriter(int system_handle, const char* packet) {
    ++sends;
    return link_writer(system_handle, packet);
}

}  // namespace

void CountSendsOn(int handle) {
    if (handle < 0 || handle >= TALLY_PORT_COUNT) return;
    Puerto& record = Puertos[handle];
    if (record.SendCommand == nullptr || record.SendCommand == &CountingWriter) return;
    link_writer = record.SendCommand;
    record.SendCommand = &CountingWriter;
}

void ResetSendCount() {
    sends = 0;
}

int SendCount() {
    return sends;
}

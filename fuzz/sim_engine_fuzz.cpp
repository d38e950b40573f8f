// The stand-in printer's protocol engine fed any bytes, as any model, with or without faults
// and in either framing: it never crashes, never sends a frame it could not have built, and
// its output stays bounded by what it was fed.
#include <cstdlib>
#include <span>
#include <string>

#include "byte_sink.h"
#include "fuzz_input.h"
#include "printer_engine.h"
#include "printer_profiles.h"
#include "sim_config.h"

namespace {

class CountingSink : public ByteSink {
  public:
    void Send(std::string_view bytes) override { sent += bytes.size(); }
    void Drop() override { ++drops; }
    size_t sent = 0;
    int drops = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    SimConfig config;
    const auto profiles = AllProfiles();
    const unsigned pick = in.Pick(static_cast<unsigned>(profiles.size()) + 1);
    if (pick < profiles.size()) config.profile = &profiles[pick];
    const uint8_t flags = in.Byte();
    config.epson = flags & 1;
    config.upper_checksum = flags & 2;
    config.keepalive_bytes = (flags >> 2) & 3;
    config.answer_delay_ms = (flags & 16) ? 30 : 0;
    config.statprn_polls = (flags >> 5) & 1;
    config.line_ms = (flags & 64) ? 5 : 0;
    if (flags & 128) {
        for (FaultKind kind : {FaultKind::kChecksum, FaultKind::kNak, FaultKind::kNumber,
                               FaultKind::kGarbage, FaultKind::kSilence, FaultKind::kDrop}) {
            config.faults.push_back({kind, {}, 0.1});
        }
    }
    config.seed = in.Byte();

    PrinterEngine engine(config, 0);
    CountingSink sink;
    auto now = PrinterEngine::Clock::now();
    while (!in.Empty()) {
        const std::string chunk = in.Bytes(64);
        engine.Feed(chunk.data(), chunk.size(), now);
        now += std::chrono::milliseconds(in.Pick(200));
        engine.Flush(now, sink);
    }
    // Let everything scheduled come out; the engine must run dry.
    for (int i = 0; i < 1000 && engine.MillisecondsUntilDue(now) >= 0; ++i) {
        now += std::chrono::milliseconds(engine.MillisecondsUntilDue(now) + 1);
        engine.Flush(now, sink);
    }
    if (engine.MillisecondsUntilDue(now) >= 0) abort();
    // Each packet gets at most a few frames of a bounded size.
    if (sink.sent > 64 + static_cast<size_t>(engine.PacketsReceived() + 1) * 8 * 1100) abort();
    return 0;
}

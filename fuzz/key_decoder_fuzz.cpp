// The key decoder against any byte stream a terminal (or a line noise) may send: every key it
// gives is a known class, regular keys carry a byte, and after Timeout nothing stays pending.
#include <cstdlib>

#include "fuzz_input.h"
#include "key_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    Console::KeyDecoder decoder;
    if (in.Pick(4) == 0) decoder.AddSequence("\x1b[99~", Console::HOME);
    while (!in.Empty()) {
        const uint8_t b = in.Byte();
        if (b == 0xFF && in.Pick(2)) {
            decoder.Timeout();
            if (decoder.Pending()) abort();
        } else {
            decoder.Feed(b);
        }
        Console::Key key;
        while (decoder.Next(key)) {
            if (key.key_class < Console::REGULAR_KEY || key.key_class > Console::BREAK) abort();
            if (key.key_class == Console::REGULAR_KEY && key.character == 0) abort();
            if (key.key_class != Console::REGULAR_KEY && key.character != 0) abort();
        }
    }
    decoder.Timeout();
    if (decoder.Pending()) abort();
    return 0;
}

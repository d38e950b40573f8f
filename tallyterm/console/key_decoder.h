// Sorts the bytes a UTF-8 terminal sends into key classes, one byte at a time.
//
// Known escape sequences (the terminal's own from terminfo, plus the common xterm/VT ones)
// give their class; other complete sequences (function keys, modified keys) are skipped.
// A lone ESC is recognised when the next byte is another ESC, or when the caller reports that
// no byte followed in time (Timeout); ESC followed at once by a byte that starts no sequence is
// that key with Alt, which has no class and is skipped. Accented letters arrive as UTF-8 and come
// out as their code page 850 byte; characters code page 850 lacks, invalid UTF-8 and control
// bytes without a class are skipped.
#ifndef TALLYTERM_CONSOLE_KEY_DECODER_H
#define TALLYTERM_CONSOLE_KEY_DECODER_H

#include <deque>
#include <string>
#include <vector>

#include "console.h"

namespace Console {

struct Key {
    KeyClass key_class;
    char character;  // code page 850 byte of a REGULAR_KEY, else 0
};

struct KeySequence {
    std::string bytes;  // starts with ESC
    KeyClass key_class;
};

// The common xterm/VT sequences of the classified keys.
const std::vector<KeySequence>& FallbackKeySequences();

class KeyDecoder {
  public:
    KeyDecoder();
    // Adds (or overrides) a sequence; only sequences of two or more bytes starting with ESC.
    void AddSequence(const std::string& bytes, KeyClass key_class);

    void Feed(unsigned char byte);
    // No further byte came in time: a pending lone ESC becomes ESCAPE, any other unfinished
    // sequence is dropped.
    void Timeout();
    // A sequence or character is unfinished; the caller should wait briefly, then Timeout().
    bool Pending() const { return state_ != State::Ground; }
    // Takes the next decoded key; false when none is ready.
    bool Next(Key& key);
    bool HasKey() const { return !ready_.empty(); }
    // The key Next would take; only while HasKey.
    const Key& Front() const { return ready_.front(); }
    // Forgets unfinished input and decoded keys.
    void Clear();

  private:
    enum class State { Ground, Escape, Utf8 };

    void FeedGround(unsigned char byte);
    void FeedEscape(unsigned char byte);
    void FeedUtf8(unsigned char byte);
    bool IsPrefixOfKnown(const std::string& bytes) const;
    const KeySequence* FindExact(const std::string& bytes) const;
    void Emit(KeyClass key_class, char character = 0) {
        if (!with_alt_) ready_.push_back({key_class, character});
    }

    std::vector<KeySequence> sequences_;
    State state_ = State::Ground;
    std::string pending_;  // bytes of the unfinished sequence or character
    std::size_t utf8_length_ = 0;
    std::deque<Key> ready_;
    bool with_alt_ = false;  // the key being decoded came with Alt: it is dropped
};

}  // namespace Console

#endif

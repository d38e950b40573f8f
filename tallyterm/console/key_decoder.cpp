#include "key_decoder.h"

#include "codepage.h"

namespace Console {

namespace {

constexpr unsigned char kEsc = 0x1B;

// Expected length of a UTF-8 sequence from its lead byte; 0 for a byte that cannot lead.
std::size_t Utf8LengthFromLead(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

}  // namespace

const std::vector<KeySequence>& FallbackKeySequences() {
    static const std::vector<KeySequence> sequences = {
        {"\x1b[A", ARROW_UP},    {"\x1b[B", ARROW_DOWN}, {"\x1b[C", ARROW_RIGHT},
        {"\x1b[D", ARROW_LEFT},  {"\x1bOA", ARROW_UP},   {"\x1bOB", ARROW_DOWN},
        {"\x1bOC", ARROW_RIGHT}, {"\x1bOD", ARROW_LEFT}, {"\x1b[H", HOME},
        {"\x1b[F", END},         {"\x1bOH", HOME},       {"\x1bOF", END},
        {"\x1b[1~", HOME},       {"\x1b[4~", END},       {"\x1b[7~", HOME},
        {"\x1b[8~", END},        {"\x1b[2~", INSERT},    {"\x1b[3~", DELETE},
        {"\x1b[5~", PAGE_UP},    {"\x1b[6~", PAGE_DOWN}, {"\x1bOM", ENTER},
    };
    return sequences;
}

KeyDecoder::KeyDecoder() : sequences_(FallbackKeySequences()) {}

void KeyDecoder::AddSequence(const std::string& bytes, KeyClass key_class) {
    if (bytes.size() < 2 || static_cast<unsigned char>(bytes[0]) != kEsc) return;
    for (auto& s : sequences_) {
        if (s.bytes == bytes) {
            s.key_class = key_class;
            return;
        }
    }
    sequences_.push_back({bytes, key_class});
}

void KeyDecoder::Feed(unsigned char byte) {
    switch (state_) {
        case State::Ground:
            FeedGround(byte);
            break;
        case State::Escape:
            FeedEscape(byte);
            break;
        case State::Utf8:
            FeedUtf8(byte);
            break;
    }
}

void KeyDecoder::FeedGround(unsigned char byte) {
    if (byte == kEsc) {
        state_ = State::Escape;
        pending_.assign(1, static_cast<char>(byte));
        return;
    }
    if (byte >= 0x80) {
        utf8_length_ = Utf8LengthFromLead(byte);
        if (utf8_length_ == 0) return;  // not UTF-8: skipped
        state_ = State::Utf8;
        pending_.assign(1, static_cast<char>(byte));
        return;
    }
    switch (byte) {
        case '\r':
        case '\n':
            Emit(ENTER);
            return;
        case '\t':
            Emit(TAB);
            return;
        case 0x08:
        case 0x7F:
            Emit(BACKSPACE);
            return;
        case 0x03:
            Emit(BREAK);
            return;  // reaches us only where Ctrl+C raises no signal
        default:
            break;
    }
    if (byte >= 0x20) Emit(REGULAR_KEY, static_cast<char>(byte));
    // Other control bytes (Ctrl+letter) have no class.
}

void KeyDecoder::FeedEscape(unsigned char byte) {
    pending_.push_back(static_cast<char>(byte));
    if (const KeySequence* known = FindExact(pending_)) {
        state_ = State::Ground;
        Emit(known->key_class);
        return;
    }
    if (IsPrefixOfKnown(pending_)) return;
    const char introducer = pending_[1];
    if (introducer == '[' && pending_.size() > 2) {
        if (byte >= 0x20 && byte <= 0x3F) return;  // parameters of a control sequence
        state_ = State::Ground;
        if (byte >= 0x40 && byte <= 0x7E) return;  // a complete sequence of a key without class
        FeedGround(byte);                          // a broken sequence: the byte stands on its own
        return;
    }
    if (introducer == 'O' && pending_.size() == 3) {
        state_ = State::Ground;
        if (byte >= 0x20 && byte <= 0x7E) return;  // a complete sequence of a key without class
        // A broken sequence: the byte stands on its own. ESC O was Alt+O (held, it comes
        // again: ESC O ESC O ...), which has no class.
        FeedGround(byte);
        return;
    }
    if (pending_.size() == 2 && introducer != '[' && introducer != 'O') {
        state_ = State::Ground;
        if (byte == kEsc) {
            // Two ESC presses: the first is the key, the second may start a sequence.
            Emit(ESCAPE);
            FeedGround(byte);
            return;
        }
        // ESC with a byte that starts no sequence is how a terminal sends Alt with that key:
        // not the ESC key. The console gives Alt combinations no meaning, so the key is dropped.
        with_alt_ = true;
        FeedGround(byte);
        with_alt_ = state_ != State::Ground;  // an accented letter still to come
    }
}

void KeyDecoder::FeedUtf8(unsigned char byte) {
    if (byte < 0x80 || byte > 0xBF) {
        state_ = State::Ground;  // the sequence broke off: drop it, the byte stands alone
        with_alt_ = false;
        FeedGround(byte);
        return;
    }
    pending_.push_back(static_cast<char>(byte));
    if (pending_.size() < utf8_length_) return;
    state_ = State::Ground;
    char32_t code_point = 0;
    if (tally::codepage::Utf8SequenceLength(pending_, &code_point) != pending_.size()) return;
    const unsigned char cp850 = tally::codepage::UnicodeToCp850(code_point);
    if (cp850 >= 0x80) Emit(REGULAR_KEY, static_cast<char>(cp850));
    with_alt_ = false;
}

void KeyDecoder::Timeout() {
    if (state_ == State::Escape && pending_.size() == 1) Emit(ESCAPE);
    with_alt_ = false;
    state_ = State::Ground;
    pending_.clear();
}

bool KeyDecoder::Next(Key& key) {
    if (ready_.empty()) return false;
    key = ready_.front();
    ready_.pop_front();
    return true;
}

void KeyDecoder::Clear() {
    state_ = State::Ground;
    with_alt_ = false;
    pending_.clear();
    ready_.clear();
}

bool KeyDecoder::IsPrefixOfKnown(const std::string& bytes) const {
    for (const auto& s : sequences_) {
        if (s.bytes.size() > bytes.size() && s.bytes.compare(0, bytes.size(), bytes) == 0) {
            return true;
        }
    }
    return false;
}

const KeySequence* KeyDecoder::FindExact(const std::string& bytes) const {
    for (const auto& s : sequences_) {
        if (s.bytes == bytes) return &s;
    }
    return nullptr;
}

}  // namespace Console

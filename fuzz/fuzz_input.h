// Reads a fuzz input as a sequence of small decisions and byte strings, so that one input can
// drive several calls of the code under test.
#ifndef TALLY_FUZZ_INPUT_H
#define TALLY_FUZZ_INPUT_H

#include <cstddef>
#include <cstdint>
#include <string>

class FuzzInput {
  public:
    FuzzInput(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool Empty() const { return pos_ >= size_; }
    size_t Left() const { return size_ - pos_; }

    // The next byte, or 0 once the input is used up.
    uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }

    // A value in [0, limit), from one byte.
    unsigned Pick(unsigned limit) { return limit ? Byte() % limit : 0; }

    // Up to `most` bytes, its length taken from the next byte.
    std::string Bytes(size_t most) {
        size_t n = Byte();
        if (n > most) n = most;
        if (n > Left()) n = Left();
        std::string s(reinterpret_cast<const char*>(data_ + pos_), n);
        pos_ += n;
        return s;
    }

    // Everything that is left.
    std::string Rest() {
        std::string s(reinterpret_cast<const char*>(data_ + pos_), Left());
        pos_ = size_;
        return s;
    }

  private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

#endif

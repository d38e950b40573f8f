// Test support: scripted keys, captured screen, and an action run inside a fenced buffer.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "modelos.h"

// Keys come from the script and output goes to a capture for the length of each test.
class ScriptedConsole : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    static void Type(std::string_view keys);
    static std::string Screen();
};

// What an action wrote and returned.
struct ActionRun {
    int result = 0;
    std::string bytes;  // the first `result` bytes of its buffer
};

// Runs `action` with `room` bytes of zeroed buffer followed by a fence; fails the test when the
// action writes past its room, returns a length that disagrees with its text, or leaves the
// text unterminated.
ActionRun RunAction(ACTION action, unsigned char opcode, int room = 1024);

// Occurrences of `needle` in `text`.
int Count(const std::string& text, std::string_view needle);

// Test support: console output captured (and keys scripted) for the length of a test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

class CapturedConsole : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Everything shown since the test began (or since the last Output call), as text.
    static std::string Output();
    // The captured output rendered on the 80x24 screen.
    static std::string Screen();
    static void Type(std::string_view keys);
};

#include "port_list.h"

#include <gtest/gtest.h>

#include <tuple>

namespace hsweep {
namespace {

using Ports = std::vector<std::string>;

TEST(PortList, ParsesAsTheOptionsDialogDescribesIt) {
    struct Case {
        const char* text;
        Ports ports;
    } cases[] = {
        {"21, 22, 23, 24, 25, 79, 80, 110, 119",
         {"21", "22", "23", "24", "25", "79", "80", "110", "119"}},
        {"20-25", {"20", "21", "22", "23", "24", "25"}},
        {"25-21", {"21", "22", "23", "24", "25"}},
        {"21 - 25", {"21", "25"}},  // the dash comes while no number is open
        {"20-25-30", {"25", "26", "27", "28", "29", "30"}},
        {"21-, 23", {"21", "22", "23"}},
        {"21, 21, 22", {"21", "22"}},
        {"021, 21", {"021", "21"}},           // single entries compare as text
        {"021, 20-22", {"021", "20", "22"}},  // ranges compare values
        {"", {}},
        {"   ,;; ", {}},
        {"80;443 x22", {"80", "443", "22"}},
        {"65557", {"65557"}},
        {"99999999999, 80", {"80"}},  // beyond 32 bits: dropped
    };
    for (const auto& c : cases) EXPECT_EQ(ParsePortList(c.text), c.ports) << c.text;
}

// The runs are the list in short: entries typed singly as they are, the values of ranges as
// spans, split where listed values lie ("021" holds the value 21, "80" the value 80).
TEST(PortList, RunsAreTheListInShort) {
    const std::string text = "021, 80, 20-25, 22, 79-9000";
    const auto runs = ParsePortRuns(text);
    const std::vector<std::tuple<uint64_t, uint64_t, std::string>> expected = {
        {21, 1, "021"}, {80, 1, "80"}, {20, 1, ""}, {22, 4, ""}, {79, 1, ""}, {81, 8920, ""}};
    ASSERT_EQ(runs.size(), expected.size());
    for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(std::tie(runs[i].First, runs[i].Count, runs[i].Text), expected[i]) << i;
    }
    const auto list = ParsePortList(text);
    ASSERT_EQ(list.size(), 1u + 1 + 1 + 4 + 1 + 8920);
    EXPECT_EQ(std::vector<std::string>(list.begin(), list.begin() + 9),
              (std::vector<std::string>{"021", "80", "20", "22", "23", "24", "25", "79", "81"}));
    EXPECT_EQ(list.back(), "9000");
}

TEST(PortList, RangeAddsAtMostEveryPortOnce) {
    EXPECT_EQ(ParsePortList("0-4294967295").size(), 65536u);
}

// Many ranges, each within its own cap, must not add up to millions of entries.
TEST(PortList, WholeListIsBoundedByOnePortRange) {
    std::string manyRanges;
    for (uint64_t i = 0; i < 60; ++i) {
        manyRanges += std::to_string(i * 65536) + "-" + std::to_string(i * 65536 + 65535) + ",";
    }
    struct Case {
        std::string text;
        size_t entries;
        bool refused;
    } cases[] = {
        {manyRanges, kMaxPortEntries, true},
        {"0-65535", 65536, false},
        {"0-65535, 80", 65536, false},     // 80 is in the list already
        {"0-65535, 080", 65536, true},     // a new entry beyond the bound
        {"1-65535, 65536", 65536, false},  // exactly the bound
        {"21, 22, 23", 3, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParsePortList(c.text).size(), c.entries) << c.text.substr(0, 40);
        const std::string problem = PortListProblem(c.text);
        EXPECT_EQ(!problem.empty(), c.refused) << c.text.substr(0, 40);
        if (c.refused) {
            EXPECT_NE(problem.find("more than 65536 ports"), std::string::npos);
        }
    }
}

TEST(PortList, PortNumberIsTheValueModulo65536) {
    EXPECT_EQ(PortNumber("021"), 21);
    EXPECT_EQ(PortNumber("65557"), 21);
    EXPECT_EQ(PortNumber("65535"), 65535);
    EXPECT_EQ(PortNumber("0"), 0);
}

}  // namespace
}  // namespace hsweep

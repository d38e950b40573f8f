// The faults of the stand-in printer's serial line: what each does to a burst of bytes, and
// how they are asked for on the command line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "line_faults.h"
#include "sim_options.h"

namespace {

const std::string kAnswer =
    "\x02\x22*\x1c"
    "0080\x1c"
    "0600\x03"
    "0217";

LineFaults Always(LineFaultKind kind, std::uint32_t seed) {
    LineFaultOptions options;
    options.rules.push_back({kind, 1.0});
    return LineFaults(options, seed);
}

TEST(LineFaults, EachFaultSpoilsABurstItsOwnWay) {
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        LineFaults drop = Always(LineFaultKind::kDrop, seed);
        for (const std::string& out : {drop.ToClient(kAnswer), drop.ToPrinter(kAnswer)}) {
            ASSERT_EQ(out.size(), kAnswer.size() - 1);
            size_t at = 0;
            while (at < out.size() && out[at] == kAnswer[at]) ++at;
            EXPECT_EQ(out.substr(at), kAnswer.substr(at + 1)) << "one byte lost, the rest kept";
        }

        LineFaults change = Always(LineFaultKind::kChange, seed);
        for (const std::string& out : {change.ToClient(kAnswer), change.ToPrinter(kAnswer)}) {
            ASSERT_EQ(out.size(), kAnswer.size());
            int differing = 0;
            for (size_t i = 0; i < out.size(); ++i) differing += out[i] != kAnswer[i];
            EXPECT_EQ(differing, 1);
        }

        LineFaults noise = Always(LineFaultKind::kNoise, seed);
        const std::string noisy = noise.ToClient(kAnswer);
        ASSERT_GE(noisy.size(), kAnswer.size() + 1);
        ASSERT_LE(noisy.size(), kAnswer.size() + 8);
        EXPECT_EQ(noisy.substr(noisy.size() - kAnswer.size()), kAnswer);
        EXPECT_EQ(noise.ToPrinter(kAnswer), kAnswer) << "noise only before what the printer sends";

        EXPECT_TRUE(Always(LineFaultKind::kPause, seed).Pauses());
        EXPECT_FALSE(noise.Pauses());
    }
}

TEST(LineFaults, WithoutRulesOrAtProbabilityZeroTheLineIsClean) {
    LineFaultOptions none;
    LineFaults clean(none, 3);
    EXPECT_FALSE(clean.Any());
    LineFaultOptions zero;
    for (auto kind : {LineFaultKind::kDrop, LineFaultKind::kChange, LineFaultKind::kNoise,
                      LineFaultKind::kPause})
        zero.rules.push_back({kind, 0.0});
    LineFaults never(zero, 3);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(never.ToClient(kAnswer), kAnswer);
        EXPECT_EQ(never.ToPrinter(kAnswer), kAnswer);
        EXPECT_FALSE(never.Pauses());
    }
    EXPECT_EQ(never.ToClient(""), "");
}

TEST(LineFaults, ParsesKindAndProbability) {
    struct Case {
        const char* text;
        bool ok;
        LineFaultKind kind;
        double probability;
    } cases[] = {
        {"drop:0.01", true, LineFaultKind::kDrop, 0.01},
        {"change:1", true, LineFaultKind::kChange, 1.0},
        {"noise:0", true, LineFaultKind::kNoise, 0.0},
        {"pause:0.5", true, LineFaultKind::kPause, 0.5},
        {"pause", false, {}, 0},
        {"pause:", false, {}, 0},
        {"pause:1.5", false, {}, 0},
        {"pause:-0.1", false, {}, 0},
        {"pause:0.1x", false, {}, 0},
        {"hum:0.1", false, {}, 0},
    };
    for (const Case& c : cases) {
        LineFaultRule rule{};
        EXPECT_EQ(ParseLineFault(c.text, rule), c.ok) << c.text;
        if (!c.ok) continue;
        EXPECT_EQ(rule.kind, c.kind) << c.text;
        EXPECT_DOUBLE_EQ(rule.probability, c.probability) << c.text;
    }
}

ParseResult Parse(std::vector<std::string> args, SimOptions& options, std::string& error) {
    args.insert(args.begin(), "tallysim");
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    return ParseSimOptions(static_cast<int>(argv.size()), argv.data(), options, error);
}

TEST(LineFaults, AreOptionsOfThePseudoTerminalLineOnly) {
    SimOptions options;
    std::string error;
    ASSERT_EQ(Parse({"--pty", "/tmp/x", "--line-fault", "drop:0.1", "--line-fault", "pause:0.2",
                     "--line-pause", "3000"},
                    options, error),
              ParseResult::kRun)
        << error;
    ASSERT_EQ(options.line_faults.rules.size(), 2u);
    EXPECT_EQ(options.line_faults.rules[1].kind, LineFaultKind::kPause);
    EXPECT_EQ(options.line_faults.pause_ms, 3000);

    SimOptions tcp;
    EXPECT_EQ(Parse({"--line-fault", "drop:0.1"}, tcp, error), ParseResult::kError);
    EXPECT_NE(error.find("--pty"), std::string::npos) << error;
    SimOptions bad;
    EXPECT_EQ(Parse({"--pty", "/tmp/x", "--line-fault", "drop"}, bad, error), ParseResult::kError);
}

}  // namespace

// hsweep-cli's targets: the forms of one target, address files and standard input, and how
// several targets become one list. Names resolve through a table of the test's own.
#include "cli/targets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "ini_file.h"
#include "ip_helpers.h"
#include "scan_limits.h"

namespace hsweep::cli {
namespace {

uint32_t A(const char* text) {
    return IPStrToNum(text);
}

TEST(Targets, FormsOfOneTarget) {
    struct Case {
        const char* text;
        std::optional<TSpan> span;  // nullopt: a name
    } cases[] = {
        {"10.0.0.7", TSpan{A("10.0.0.7"), A("10.0.0.7")}},
        {"10.0.0.0/24", TSpan{A("10.0.0.0"), A("10.0.0.255")}},
        {"10.0.0.77/24", TSpan{A("10.0.0.0"), A("10.0.0.255")}},  // host bits ignored
        {"10.0.0.9/32", TSpan{A("10.0.0.9"), A("10.0.0.9")}},
        {"10.0.0.9/31", TSpan{A("10.0.0.8"), A("10.0.0.9")}},
        {"10.0.0.9/0", TSpan{0, 0xFFFFFFFF}},
        {"10.1.2.3/16", TSpan{A("10.1.0.0"), A("10.1.255.255")}},
        {"10.0.0.1-40", TSpan{A("10.0.0.1"), A("10.0.0.40")}},
        {"10.0.0.40-1", TSpan{A("10.0.0.1"), A("10.0.0.40")}},  // reversed
        {"10.0.0.5-5", TSpan{A("10.0.0.5"), A("10.0.0.5")}},
        {"printer.lan", std::nullopt},
        {"my-host", std::nullopt},
        {"host1", std::nullopt},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto target = ParseTarget(c.text, &error);
        ASSERT_TRUE(target) << c.text << ": " << error;
        EXPECT_EQ(target->Span, c.span) << c.text;
        EXPECT_EQ(target->Name, c.span ? "" : c.text);
    }
}

TEST(Targets, TextsThatAreNoTarget) {
    for (const char* text : {"", "10.0.0", "10.0.0.256", "10.0.0.1/33", "10.0.0.1/", "10.0.0.1/x",
                             "10.0.0.1-256", "10.0.0.1-", "10.0.0.0/24-9", "1.2.3.4.5", "-host",
                             "a b", "a..b", "host/24", "10.0.0.1-4-5"}) {
        std::string error;
        EXPECT_FALSE(ParseTarget(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

// The texts of the good targets of a file; its problems in *problems.
std::vector<std::string> ReadFile(const std::string& content, TTargetProblems* problems) {
    std::istringstream file(content);
    std::vector<std::string> texts;
    ReadTargetFile(
        file, "lab.txt", [&](const std::string& text, const TTarget&) { texts.push_back(text); },
        *problems);
    return texts;
}

TEST(Targets, AddressFilesSkipCommentsAndBlanks) {
    TTargetProblems problems;
    EXPECT_EQ(ReadFile("# the lab\n"
                       "\n"
                       "10.0.0.1   10.0.0.2\t# two on a line\n"
                       "   \r\n"
                       "printer.lan\r\n"
                       "10.0.1.0/30#no blank before the comment",
                       &problems),
              (std::vector<std::string>{"10.0.0.1", "10.0.0.2", "printer.lan", "10.0.1.0/30"}));
    EXPECT_TRUE(problems.Empty()) << problems.Text();

    ReadFile("10.0.0.1\n10.0.0.300\nok\n1.2.3\n", &problems);
    EXPECT_NE(problems.Text().find("lab.txt:2: '10.0.0.300'"), std::string::npos)
        << problems.Text();
    EXPECT_NE(problems.Text().find("lab.txt:4: '1.2.3'"), std::string::npos) << problems.Text();
}

// Junk of any size costs a bounded message: words longer than a target are cut, control bytes
// are shown as marks, twenty problems are told and the others counted, and a line beyond the
// bound ends the reading.
TEST(Targets, JunkGivesABoundedReport) {
    TTargetProblems problems;
    std::string junk = std::string(5000, 'x') +
                       " \x1b[2J\x07"
                       "bell\n";
    for (int i = 0; i < 100000; ++i) junk += "bad! ";
    ReadFile(junk, &problems);
    const std::string text = problems.Text();
    EXPECT_NE(text.find("lab.txt:1: '" + std::string(40, 'x') + "...' is too long for a target"),
              std::string::npos)
        << text.substr(0, 200);
    EXPECT_NE(text.find("'\u241b[2J\u2407bell'"), std::string::npos) << text.substr(0, 200);
    EXPECT_EQ(text.find('\x1b'), std::string::npos);
    EXPECT_NE(text.find("\n... and 99982 more bad targets"), std::string::npos);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 20);

    TTargetProblems endless;
    const std::string zeros(kMaxTargetLineBytes + 10, '\0');
    EXPECT_TRUE(ReadFile(zeros + "\n10.0.0.1\n", &endless).empty());
    EXPECT_NE(endless.Text().find("lab.txt:1: line longer than 1048576 bytes"), std::string::npos)
        << endless.Text();
}

class PlanTest : public ::testing::Test {
  protected:
    TTargetPlan Plan(const std::vector<std::string>& targets,
                     const std::vector<std::string>& files = {}, const std::string& input = "") {
        std::istringstream in(input);
        return PlanTargets(
            targets, files, in,
            [this](const std::string& name) -> std::optional<uint32_t> {
                ++lookups_[name];
                const auto found = names_.find(name);
                if (found == names_.end()) return std::nullopt;
                return found->second;
            },
            [this](const std::string& text) { warnings_.push_back(text); });
    }

    std::map<std::string, uint32_t> names_ = {{"printer.lan", A("10.0.0.50")},
                                              {"nas", A("10.0.0.60")}};
    std::map<std::string, int> lookups_;
    std::vector<std::string> warnings_;
};

TEST_F(PlanTest, OneTargetIsARange) {
    struct Case {
        std::vector<std::string> targets;
        const char* start;
        const char* end;
    } cases[] = {
        {{"10.0.0.0/24"}, "10.0.0.0", "10.0.0.255"},
        {{"10.0.0.40-1"}, "10.0.0.1", "10.0.0.40"},
        {{"10.0.0.9"}, "10.0.0.9", "10.0.0.9"},
        {{"printer.lan"}, "10.0.0.50", "10.0.0.50"},
        {{"10.0.0.20", "10.0.0.5"}, "10.0.0.20", "10.0.0.5"},  // START END, kept as typed
        {{"10.0.0.4/31", "nowhere"}, "10.0.0.4", "10.0.0.5"},
    };
    for (const auto& c : cases) {
        const TTargetPlan plan = Plan(c.targets);
        EXPECT_TRUE(plan.IsRange) << c.targets[0];
        EXPECT_EQ(plan.Start, c.start);
        EXPECT_EQ(plan.End, c.end);
    }
}

TEST_F(PlanTest, SeveralTargetsAreOneListOfEachAddressOnce) {
    const TTargetPlan plan = Plan({"10.0.0.6", "10.0.0.254-252", "nas", "printer.lan", "nas",
                                   "10.0.0.5/32", "10.0.0.6", "nowhere", "10.0.1.0/31"},
                                  {"-"}, "# more\n10.0.0.7\n\n10.0.0.5\n");
    EXPECT_FALSE(plan.IsRange);
    EXPECT_EQ(plan.Addresses,
              (std::vector<uint32_t>{A("10.0.0.5"), A("10.0.0.6"), A("10.0.0.7"), A("10.0.0.50"),
                                     A("10.0.0.60"), A("10.0.0.252"), A("10.0.0.253"),
                                     A("10.0.0.254"), A("10.0.1.1")}));  // 10.0.1.0 never pinged
    EXPECT_EQ(plan.Start, "10.0.0.5");
    EXPECT_EQ(plan.End, "10.0.1.1");
    EXPECT_EQ(lookups_,
              (std::map<std::string, int>{{"nas", 1}, {"nowhere", 1}, {"printer.lan", 1}}))
        << "each name is resolved once";
    EXPECT_EQ(warnings_, (std::vector<std::string>{"cannot resolve 'nowhere': left out"}));
}

TEST_F(PlanTest, RefusedTargets) {
    struct Case {
        std::vector<std::string> targets;
        std::vector<std::string> files;
        std::string input;
        const char* message;
    } cases[] = {
        {{"nowhere"}, {}, "", "no target left to sweep"},
        {{"0.0.0.0/0"}, {}, "", "the range holds 4294967296 addresses; at most 1048576"},
        {{"0.0.0.0", "255.255.255.255"}, {}, "", "holds 4294967296 addresses"},
        {{"10.0.0.0/12", "10.16.0.0/12"}, {}, "", "the targets holds 2097152"},
        {{}, {"-"}, "\n# nothing but comments\n", "no target left to sweep"},
        {{}, {"-"}, "10.0.0.1\nbad!\n", "standard input:2: 'bad!'"},
        {{"10.0.0.0", "10.0.0.255", "10.0.1.0"}, {}, "", "no target left"},
    };
    for (const auto& c : cases) {
        try {
            Plan(c.targets, c.files, c.input);
            ADD_FAILURE() << c.message;
        } catch (const ETargetError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
    EXPECT_THROW(Plan({}, {"/nonexistent/targets.txt"}), EFileError);
}

// An address given again counts once toward the limit, however often it comes; distinct
// addresses beyond the limit stop the reading there.
TEST_F(PlanTest, DuplicatesCountOnceTowardTheLimit) {
    std::string again;
    for (int i = 0; i < 1000; ++i) again += "10.0.0.1\n10.15.255.254 10.0.0.0/12\n";
    const TTargetPlan plan = Plan({"10.0.0.0/12", "10.0.0.1"}, {"-"}, again);
    EXPECT_EQ(plan.Addresses.size(), kMaxScanAddresses - 2 * 4096);  // less .0 and .255

    try {
        Plan({}, {"-"}, "10.0.0.0/13\n10.8.0.0/13\n10.16.0.0/31\n" + again + "junk!\n");
        ADD_FAILURE() << "more than a /12 was taken";
    } catch (const ETargetError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "the targets hold more than 1048576 distinct addresses or names; at most "
                  "1048576 addresses (a /12) can be swept at once");
    }
}

}  // namespace
}  // namespace hsweep::cli

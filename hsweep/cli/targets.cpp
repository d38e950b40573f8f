#include "targets.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <fstream>
#include <map>
#include <string_view>

#include "ini_file.h"
#include "interval_set.h"
#include "ip_helpers.h"
#include "scan_limits.h"
#include "visible_text.h"

namespace hsweep::cli {
namespace {

std::optional<unsigned> SmallNumber(const std::string& text, unsigned high) {
    unsigned value = 0;
    const auto [next, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || text.size() > 3 || error != std::errc() ||
        next != text.data() + text.size() || value > high) {
        return std::nullopt;
    }
    return value;
}

// The longest text a target can have: a host name of 253 characters.
constexpr size_t kLongestTarget = 253;

// Letters, digits, "-" and "." in labels of at most 63 characters, 253 in all.
bool IsHostName(const std::string& text) {
    if (text.empty() || text.size() > kLongestTarget || text.front() == '.' ||
        text.front() == '-') {
        return false;
    }
    size_t label = 0;
    for (char c : text) {
        const bool letterOrDigit =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (c == '.') {
            if (label == 0) return false;
            label = 0;
        } else if (letterOrDigit || c == '-' || c == '_') {
            if (++label > 63) return false;
        } else {
            return false;
        }
    }
    return true;
}

bool LooksNumeric(const std::string& text) {
    return text.find_first_not_of("0123456789./-") == std::string::npos;
}

// The distinct addresses of the targets: an address given twice is held once.
class TAddressSet {
  public:
    void Add(TSpan span) { set_.Add(span.First, span.Last); }
    uint64_t Count() const { return set_.Count(); }
    // The span of the lowest addresses; the set is not empty.
    TSpan Lowest() const {
        const auto [first, last] = set_.Lowest();
        return {static_cast<uint32_t>(first), static_cast<uint32_t>(last)};
    }

    // Ascending, without the addresses that are never pinged (last octet 0 or 255), as a range
    // sweep leaves them out.
    std::vector<uint32_t> Expand() const {
        std::vector<uint32_t> addresses;
        addresses.reserve(set_.Count());
        set_.ForEach([&](uint64_t first, uint64_t last) {
            for (uint64_t a = first; a <= last; ++a) {
                const uint32_t octet = a & 0xFF;
                if (octet != 0 && octet != 255) addresses.push_back(static_cast<uint32_t>(a));
            }
        });
        return addresses;
    }

  private:
    TIntervalSet set_;
};

// Everything the targets name, each address and each name once.
struct TTargetSet {
    TAddressSet Addresses;
    std::vector<std::string> Names;              // in the order they came first
    std::map<std::string, size_t> NameMentions;  // name -> how often it was given
    size_t SpansGiven = 0;                       // address forms given, duplicates included

    void Add(const TTarget& target) {
        if (target.Span) {
            Addresses.Add(*target.Span);
            ++SpansGiven;
            return;
        }
        if (NameMentions[target.Name]++ == 0) Names.push_back(target.Name);
    }

    // While files are read: past the limit the reading stops, whatever is still to come.
    void CheckWhileReading() const {
        if (Addresses.Count() > kMaxScanAddresses || Names.size() > kMaxScanAddresses) {
            throw ETargetError("the targets hold more than " + std::to_string(kMaxScanAddresses) +
                               " distinct addresses or names; at most " +
                               std::to_string(kMaxScanAddresses) +
                               " addresses (a /12) can be swept at once");
        }
    }
};

const char* const kBlanks = " \t\r\v\f";

}  // namespace

std::optional<TTarget> ParseTarget(const std::string& text, std::string* error) {
    const auto bad = [&](const std::string& why) -> std::optional<TTarget> {
        *error = "'" + VisibleQuote(text) + "' " + why;
        return std::nullopt;
    };
    const size_t slash = text.find('/');
    const size_t dash = text.find('-');
    const std::string base = text.substr(0, std::min(slash, dash));
    const auto address = ParseDottedAddress(base);
    if (!address) {
        if (!LooksNumeric(text) && IsHostName(text)) return TTarget{std::nullopt, text};
        return bad(
            "is not an IPv4 address, CIDR block (10.0.0.0/24), last-octet range "
            "(10.0.0.1-40) or host name");
    }
    if (slash != std::string::npos && dash == std::string::npos) {
        const auto bits = SmallNumber(text.substr(slash + 1), 32);
        if (!bits) return bad("has a prefix length that is not 0 to 32");
        const uint32_t mask = *bits == 0 ? 0 : ~uint32_t{0} << (32 - *bits);
        return TTarget{TSpan{*address & mask, (*address & mask) | ~mask}, {}};
    }
    if (dash != std::string::npos && slash == std::string::npos) {
        const auto last = SmallNumber(text.substr(dash + 1), 255);
        if (!last) return bad("has a range end that is not a last octet 0 to 255");
        const uint32_t network = *address & 0xFFFFFF00;
        const uint32_t a = *address & 0xFF;
        return TTarget{TSpan{network | std::min(a, *last), network | std::max(a, *last)}, {}};
    }
    if (slash != std::string::npos || dash != std::string::npos) {
        return bad("mixes a prefix length and a range");
    }
    return TTarget{TSpan{*address, *address}, {}};
}

void TTargetProblems::Add(const std::string& problem) {
    if (count_++ >= kReportedTargetProblems) return;
    if (!reported_.empty()) reported_ += "\n";
    reported_ += problem;
}

std::string TTargetProblems::Text() const {
    if (count_ <= kReportedTargetProblems) return reported_;
    return reported_ + "\n... and " + std::to_string(count_ - kReportedTargetProblems) +
           " more bad targets";
}

void ReadTargetFile(std::istream& in, const std::string& where,
                    const std::function<void(const std::string&, const TTarget&)>& take,
                    TTargetProblems& problems) {
    std::string word;  // at most kLongestTarget + 1 characters: the "+ 1" marks it too long
    size_t line = 1;
    size_t lineBytes = 0;
    bool comment = false;
    const auto endWord = [&] {
        if (word.empty()) return;
        const std::string at = where + ":" + std::to_string(line) + ": ";
        std::string why;
        if (word.size() > kLongestTarget) {
            problems.Add(at + "'" + VisibleQuote(word) + "' is too long for a target");
        } else if (const auto target = ParseTarget(word, &why)) {
            take(word, *target);
        } else {
            problems.Add(at + why);
        }
        word.clear();
    };
    char chunk[1 << 16];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        for (const char c : std::string_view(chunk, static_cast<size_t>(in.gcount()))) {
            if (c == '\n') {
                endWord();
                ++line;
                lineBytes = 0;
                comment = false;
                continue;
            }
            if (++lineBytes > kMaxTargetLineBytes) {
                word.clear();
                problems.Add(where + ":" + std::to_string(line) + ": line longer than " +
                             std::to_string(kMaxTargetLineBytes) +
                             " bytes: no list of targets; the rest is not read");
                return;
            }
            if (comment) continue;
            if (c == '#') {
                endWord();
                comment = true;
            } else if (std::strchr(kBlanks, c) && c != '\0') {
                endWord();
            } else if (word.size() <= kLongestTarget) {
                word += c;
            }
        }
    }
    endWord();
}

TTargetPlan PlanTargets(const std::vector<std::string>& targets,
                        const std::vector<std::string>& files, std::istream& in,
                        const std::function<std::optional<uint32_t>(const std::string&)>& resolve,
                        const std::function<void(const std::string&)>& warn) {
    TTargetSet set;
    for (const auto& text : targets) {
        std::string error;
        const auto target = ParseTarget(text, &error);
        if (!target) throw ETargetError(error);
        set.Add(*target);
    }
    // Two plain addresses alone are the START END form.
    if (targets.size() == 2 && files.empty() && ParseDottedAddress(targets[0]) &&
        ParseDottedAddress(targets[1])) {
        const uint32_t a = *ParseDottedAddress(targets[0]);
        const uint32_t b = *ParseDottedAddress(targets[1]);
        const TSpan range{std::min(a, b), std::max(a, b)};
        if (const std::string problem = ScanSizeProblem(range.Size(), "the range");
            !problem.empty()) {
            throw ETargetError(problem);
        }
        return TTargetPlan{true, targets[0], targets[1], {}};
    }
    if (const std::string problem = ScanSizeProblem(
            set.Addresses.Count(), targets.size() == 1 ? "the range" : "the targets");
        !problem.empty()) {
        throw ETargetError(problem);
    }
    TTargetProblems problems;
    const auto take = [&set](const std::string&, const TTarget& target) {
        set.Add(target);
        set.CheckWhileReading();
    };
    for (const auto& file : files) {
        if (file == "-") {
            ReadTargetFile(in, "standard input", take, problems);
            if (in.bad()) throw EFileError("Cannot read standard input");
            continue;
        }
        std::ifstream stream(file, std::ios::binary);
        if (!stream) throw EFileError("Cannot read " + file + ": no such file or no access");
        ReadTargetFile(stream, file, take, problems);
        if (stream.bad()) throw EFileError("Cannot read " + file);
    }
    if (!problems.Empty()) throw ETargetError(problems.Text());

    for (const auto& name : set.Names) {
        const auto address = resolve(name);
        if (!address) {
            warn("cannot resolve '" + name + "': left out");
            continue;
        }
        set.Addresses.Add({*address, *address});
        set.SpansGiven += set.NameMentions[name];
    }
    if (set.SpansGiven == 0) throw ETargetError("no target left to sweep");
    const std::string what = set.SpansGiven == 1 ? "the range" : "the targets";
    if (const std::string problem = ScanSizeProblem(set.Addresses.Count(), what);
        !problem.empty()) {
        throw ETargetError(problem);
    }
    TTargetPlan plan;
    if (set.SpansGiven == 1) {
        const TSpan range = set.Addresses.Lowest();
        plan.Start = NumToIPStr(range.First);
        plan.End = NumToIPStr(range.Last);
        return plan;
    }
    plan.IsRange = false;
    plan.Addresses = set.Addresses.Expand();
    if (plan.Addresses.empty()) throw ETargetError("no target left to sweep");
    plan.Start = NumToIPStr(plan.Addresses.front());
    plan.End = NumToIPStr(plan.Addresses.back());
    return plan;
}

}  // namespace hsweep::cli

// What hsweep-cli sweeps: the target texts of its command line and address files, read into
// address spans and, when there is more than one target, into one list of addresses.
//
// A target is one of
//   10.0.0.7         one address
//   10.0.0.0/24      a CIDR block (host bits are ignored: 10.0.0.7/24 is 10.0.0.0 - .255)
//   10.0.0.1-40      a range of the last octet (40-1 is read as 1-40)
//   printer.lan      a host name, resolved once by a forward lookup
// Address files hold targets separated by blanks or line ends; "#" starts a comment that runs
// to the end of its line.
#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace hsweep::cli {

// Inclusive, in address order (first octet in the top byte).
struct TSpan {
    uint32_t First = 0;
    uint32_t Last = 0;
    uint64_t Size() const { return uint64_t{Last} - First + 1; }
    bool operator==(const TSpan&) const = default;
};

struct TTarget {
    std::optional<TSpan> Span;  // an address form
    std::string Name;           // else a host name to resolve
};

// Reads one target text; nullopt and the reason in *error when it is neither an address form
// nor a host name ("10.0.0.1/33", "10.0.0.300", "a b").
std::optional<TTarget> ParseTarget(const std::string& text, std::string* error);

// Address files are read one word at a time, in constant memory whatever their size.
// A word longer than any target can be is reported and skipped; a line longer than
// kMaxTargetLineBytes ends the reading of its file (what follows is no list of targets).
inline constexpr size_t kMaxTargetLineBytes = size_t{1} << 20;
// Bad targets reported in full; the rest are counted.
inline constexpr size_t kReportedTargetProblems = 20;

// The bad targets of a run: the first kReportedTargetProblems as "where:line: reason", then a
// count of the others.
class TTargetProblems {
  public:
    void Add(const std::string& problem);
    bool Empty() const { return count_ == 0; }
    // One line per reported problem, and "... and N more bad targets" after them.
    std::string Text() const;

  private:
    std::string reported_;
    size_t count_ = 0;
};

// Reads the targets of an address file in order, handing each good one (its text and what it
// denotes) to take; bad words go to problems as "where:line: reason".
void ReadTargetFile(std::istream& in, const std::string& where,
                    const std::function<void(const std::string&, const TTarget&)>& take,
                    TTargetProblems& problems);

// What one run sweeps: a range (one target) or a list of addresses (several targets or
// files).
struct TTargetPlan {
    bool IsRange = true;
    std::string Start, End;           // the range's ends, or the lowest and highest address
    std::vector<uint32_t> Addresses;  // list: ascending, each once
};

// Bad targets, no target left, or more addresses than one scan may hold: exit status 2.
class ETargetError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Reads the files ("-" is in), resolves each distinct name once through resolve (names that
// do not resolve are told to warn and left out) and joins the targets. An address given twice
// counts once toward the limit, and the reading stops as soon as the distinct addresses are
// beyond it, so neither a flood of duplicates nor one of distinct addresses grows without
// bound. EFileError when a file cannot be read; ETargetError as above.
TTargetPlan PlanTargets(const std::vector<std::string>& targets,
                        const std::vector<std::string>& files, std::istream& in,
                        const std::function<std::optional<uint32_t>(const std::string&)>& resolve,
                        const std::function<void(const std::string&)>& warn);

}  // namespace hsweep::cli

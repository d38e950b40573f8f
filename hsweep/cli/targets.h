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

// The targets of an address file, in order; the texts of bad lines go to *error as
// "where:line: reason", and the result is then nullopt.
std::optional<std::vector<std::string>> ReadTargetTexts(std::istream& in, const std::string& where,
                                                        std::string* error);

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
// do not resolve are told to warn and left out) and joins the targets. EFileError when a file
// cannot be read; ETargetError as above.
TTargetPlan PlanTargets(const std::vector<std::string>& targets,
                        const std::vector<std::string>& files, std::istream& in,
                        const std::function<std::optional<uint32_t>(const std::string&)>& resolve,
                        const std::function<void(const std::string&)>& warn);

// The addresses of the spans, in ascending order, each once, without the addresses that are
// never pinged (last octet 0 or 255), as a range sweep leaves them out.
std::vector<uint32_t> ExpandSpans(const std::vector<TSpan>& spans);

}  // namespace hsweep::cli

#include "targets.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>

#include "ini_file.h"
#include "scan_limits.h"

#include "ip_helpers.h"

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

// Letters, digits, "-" and "." in labels of at most 63 characters, 253 in all.
bool IsHostName(const std::string& text) {
    if (text.empty() || text.size() > 253 || text.front() == '.' || text.front() == '-') {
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

}  // namespace

std::optional<TTarget> ParseTarget(const std::string& text, std::string* error) {
    const auto bad = [&](const std::string& why) -> std::optional<TTarget> {
        *error = "'" + text + "' " + why;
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

std::optional<std::vector<std::string>> ReadTargetTexts(std::istream& in, const std::string& where,
                                                        std::string* error) {
    std::vector<std::string> texts;
    std::string line;
    std::string problems;
    for (int number = 1; std::getline(in, line); ++number) {
        line = line.substr(0, line.find('#'));
        size_t at = 0;
        while ((at = line.find_first_not_of(" \t\r\v\f", at)) != std::string::npos) {
            const size_t end = line.find_first_of(" \t\r\v\f", at);
            const std::string text = line.substr(at, end - at);
            at = end;
            std::string why;
            if (!ParseTarget(text, &why)) {
                if (!problems.empty()) problems += "\n";
                problems += where + ":" + std::to_string(number) + ": " + why;
                continue;
            }
            texts.push_back(text);
        }
    }
    if (!problems.empty()) {
        *error = problems;
        return std::nullopt;
    }
    return texts;
}

TTargetPlan PlanTargets(const std::vector<std::string>& targets,
                        const std::vector<std::string>& files, std::istream& in,
                        const std::function<std::optional<uint32_t>(const std::string&)>& resolve,
                        const std::function<void(const std::string&)>& warn) {
    std::vector<std::string> texts = targets;
    for (const auto& file : files) {
        std::string error;
        std::optional<std::vector<std::string>> read;
        if (file == "-") {
            read = ReadTargetTexts(in, "standard input", &error);
            if (in.bad()) throw EFileError("Cannot read standard input");
        } else {
            std::ifstream stream(file);
            if (!stream) throw EFileError("Cannot read " + file + ": no such file or no access");
            read = ReadTargetTexts(stream, file, &error);
            if (stream.bad()) throw EFileError("Cannot read " + file);
        }
        if (!read) throw ETargetError(error);
        texts.insert(texts.end(), read->begin(), read->end());
    }
    std::vector<TSpan> spans;
    std::map<std::string, std::optional<uint32_t>> resolved;
    for (const auto& text : texts) {
        std::string error;
        const auto target = ParseTarget(text, &error);
        if (!target) throw ETargetError(error);
        if (target->Span) {
            spans.push_back(*target->Span);
            continue;
        }
        auto found = resolved.find(target->Name);
        if (found == resolved.end()) {
            found = resolved.emplace(target->Name, resolve(target->Name)).first;
            if (!found->second) warn("cannot resolve '" + target->Name + "': left out");
        }
        if (found->second) spans.push_back({*found->second, *found->second});
    }
    if (spans.empty()) throw ETargetError("no target left to sweep");
    TTargetPlan plan;
    // Two plain addresses alone are the START END form.
    if (texts.size() == 2 && files.empty() && ParseDottedAddress(texts[0]) &&
        ParseDottedAddress(texts[1])) {
        spans = {TSpan{std::min(spans[0].First, spans[1].First),
                       std::max(spans[0].First, spans[1].First)}};
        plan.Start = texts[0];
        plan.End = texts[1];
    }
    uint64_t total = 0;
    for (const auto& span : spans) total += span.Size();
    const std::string what = spans.size() == 1 ? "the range" : "the targets";
    if (const std::string problem = ScanSizeProblem(total, what); !problem.empty()) {
        throw ETargetError(problem);
    }
    if (!plan.Start.empty()) return plan;
    if (spans.size() == 1) {
        plan.Start = NumToIPStr(spans[0].First);
        plan.End = NumToIPStr(spans[0].Last);
        return plan;
    }
    plan.IsRange = false;
    plan.Addresses = ExpandSpans(spans);
    if (plan.Addresses.empty()) throw ETargetError("no target left to sweep");
    plan.Start = NumToIPStr(plan.Addresses.front());
    plan.End = NumToIPStr(plan.Addresses.back());
    return plan;
}

std::vector<uint32_t> ExpandSpans(const std::vector<TSpan>& spans) {
    std::vector<uint32_t> addresses;
    uint64_t total = 0;
    for (const auto& span : spans) total += span.Size();
    addresses.reserve(total);
    for (const auto& span : spans) {
        for (uint64_t a = span.First; a <= span.Last; ++a) {
            const uint32_t octet = a & 0xFF;
            if (octet != 0 && octet != 255) addresses.push_back(static_cast<uint32_t>(a));
        }
    }
    std::sort(addresses.begin(), addresses.end());
    addresses.erase(std::unique(addresses.begin(), addresses.end()), addresses.end());
    return addresses;
}

}  // namespace hsweep::cli

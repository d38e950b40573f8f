// The in-place splitters, ssplit and xntoi against small reference models written from their
// documented rules: the fields found, their text, and the empty slots.
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_input.h"
#include "split.h"
#include "ssplit.h"
#include "xntoi.h"

namespace {

bool IsSep(const std::string& set, char c) {
    return c != '\0' && set.find(c) != std::string::npos;
}

std::string CutTrailing(std::string s, const std::string& set) {
    while (!s.empty() && IsSep(set, s.back())) s.pop_back();
    return s;
}

// split: runs of separators count as one; the last field keeps the rest of the line.
std::vector<std::string> SplitModel(std::string s, const std::string& set, size_t n) {
    s = CutTrailing(s, set);
    std::vector<std::string> out;
    size_t i = 0;
    while (out.size() < n) {
        while (i < s.size() && IsSep(set, s[i])) ++i;
        if (i >= s.size()) break;
        size_t end = i;
        while (end < s.size() && !IsSep(set, s[end])) ++end;
        out.push_back(out.size() + 1 == n ? s.substr(i) : s.substr(i, end - i));
        i = end;
    }
    return out;
}

// split2: leading separators skipped; after a field each further separator is an empty field.
std::vector<std::string> Split2Model(std::string s, const std::string& set, size_t n) {
    s = CutTrailing(s, set);
    size_t i = 0;
    while (i < s.size() && IsSep(set, s[i])) ++i;
    std::vector<std::string> out;
    bool in_field = false;
    for (; i < s.size() && out.size() < n; ++i) {
        if (in_field) {
            if (IsSep(set, s[i]))
                in_field = false;
            else
                out.back() += s[i];
        } else if (!IsSep(set, s[i])) {
            if (out.size() + 1 == n) {
                out.push_back(s.substr(i));
                break;
            }
            out.push_back(std::string(1, s[i]));
            in_field = true;
        } else {
            out.push_back("");
        }
    }
    return out;
}

std::vector<std::string> SsplitModel(const std::string& s, const std::string& set,
                                     unsigned maxfields) {
    auto in = [&](char c) { return set.find(c) != std::string::npos; };
    std::vector<std::string> out;
    size_t begin = 0;
    while (begin < s.size() && in(s[begin])) ++begin;
    while (begin < s.size()) {
        size_t end;
        if (maxfields != 0 && --maxfields == 0) {
            end = s.size();
            while (end > begin && in(s[end - 1])) --end;
        } else {
            end = begin;
            while (end < s.size() && !in(s[end])) ++end;
        }
        out.push_back(s.substr(begin, end - begin));
        begin = end;
        while (begin < s.size() && in(s[begin])) ++begin;
    }
    return out;
}

int XntoiModel(const std::string& digits) {
    unsigned value = 0;
    for (char c : digits) {
        const int d = std::isdigit(static_cast<unsigned char>(c))
                          ? c - '0'
                          : std::toupper(static_cast<unsigned char>(c)) - 'A' + 10;
        value = (value << 4) | (static_cast<unsigned>(d) & 0x0F);
    }
    return static_cast<int>(value);
}

void CheckInPlace(bool strict, const std::string& line, const std::string& set, int n) {
    std::vector<char> buffer(line.begin(), line.end());
    buffer.push_back('\0');
    const std::string text(buffer.data());  // the splitters stop at the first NUL
    std::vector<const char*> fields(static_cast<size_t>(n), nullptr);
    const char* old = setfs(set.empty() ? nullptr : set.c_str());
    const int found =
        strict ? split2(buffer.data(), fields.data(), n) : split(buffer.data(), fields.data(), n);
    setfs(old);
    const std::string used = set.empty() ? std::string(fsdefault) : set;
    const auto expected = strict ? Split2Model(text, used, static_cast<size_t>(n))
                                 : SplitModel(text, used, static_cast<size_t>(n));
    if (found != static_cast<int>(expected.size())) abort();
    for (int k = 0; k < n; ++k) {
        if (!fields[k]) abort();
        const std::string want = k < found ? expected[k] : std::string();
        if (want != fields[k]) abort();
        if (k < found && !want.empty() &&
            (fields[k] < buffer.data() || fields[k] >= buffer.data() + buffer.size()))
            abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    std::string set = in.Bytes(4);
    set = set.substr(0, set.find('\0'));
    const int n = 1 + static_cast<int>(in.Pick(12));
    const unsigned maxfields = in.Pick(6);
    const std::string digits = in.Bytes(8);
    const std::string line = in.Rest();

    CheckInPlace(false, line, set, n);
    CheckInPlace(true, line, set, n);

    const std::string sset = set.empty() ? split_space : set;
    if (ssplit(line, maxfields, sset) != SsplitModel(line, sset, maxfields)) abort();
    if (ssplit(line, sset, maxfields) != SsplitModel(line, sset, maxfields)) abort();

    if (xntoi(digits.data(), static_cast<int>(digits.size())) != XntoiModel(digits)) abort();
    return 0;
}

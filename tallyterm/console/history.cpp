#include "history.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "codepage.h"
#include "file_system.h"
#include "history_file.h"
#include "ssplit.h"
#include "visible_text.h"

namespace Console::History {

namespace {

// Width of the listing when the console cannot be asked.
constexpr unsigned int kFallbackWidth = 80;

struct HistoryState {
    Parameters CurrentParameters;
    std::list<std::string> Lines;                                // most recent first
    std::list<std::string>::iterator IterLines = Lines.begin();  // what the next Up shows
    std::list<std::string> PartialMatches;                       // matches of a cycle in progress
    std::list<std::string>::iterator IterMatches = PartialMatches.begin();
    unsigned int PartialMatchIndex = 0;  // word being completed during a cycle
};

HistoryState& State() {
    static HistoryState state;
    return state;
}

void EndCycle() {
    State().PartialMatches.clear();
}

std::string Upper(const std::string& text) {
    std::string upper = text;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

void LoadHistory() {
    HistoryState& s = State();
    if (!s.CurrentParameters.SaveHistoryOnFile || !s.Lines.empty()) return;
    for (const std::string& line : ReadHistoryFile(s.CurrentParameters.HistoryFilename)) {
        s.Lines.push_front(line);
    }
    s.IterLines = s.Lines.begin();
}

void RememberLine(const std::string& line) {
    HistoryState& s = State();
    s.Lines.push_front(line);
    s.IterLines = s.Lines.begin();
    const Parameters& p = s.CurrentParameters;
    if (!p.SaveHistoryOnFile) return;
    if (s.Lines.size() > p.MaxHistoryLinesOnFile) {
        std::vector<std::string> kept;
        auto last = s.Lines.begin();
        std::advance(last, p.MaxHistoryLinesOnFile);
        for (auto it = std::make_reverse_iterator(last); it != s.Lines.rend(); ++it) {
            kept.push_back(*it);
        }
        RewriteHistoryFile(p.HistoryFilename, kept);
    } else {
        AppendHistoryFile(p.HistoryFilename, line);
    }
}

// Replaces everything from the last occurrence of `from` to the end of `line` with `match`.
void Autocomplete(std::string& line, const std::string& from, const std::string& match) {
    const Parameters& p = State().CurrentParameters;
    std::string insert = match;
    if (p.AddSeparatorAfterMatch && !p.Separator.empty()) insert += p.Separator[0];
    std::string::size_type at = line.rfind(from);
    if (at == std::string::npos) at = line.size();
    line.replace(at, std::string::npos, insert);
}

// Lists the matches, each shown with its control bytes visible, in columns when they do not
// fit one row.
void ListMatches(const std::list<std::string>& matches) {
    std::vector<std::string> shown;
    std::size_t longest = 0, total = 0;
    for (const auto& m : matches) {
        shown.push_back(VisibleText(m));
        const std::size_t width = VisibleWidth(m);
        longest = std::max(longest, width + 1);
        total += width + 1;
    }
    unsigned int width = 0, height = 0;
    if (!GetConsoleSize(width, height) || width == 0) width = kFallbackWidth;
    const std::size_t columns = std::max<std::size_t>(1, width / longest);
    std::string out = "\n";
    if (total < width) {
        for (const auto& m : shown) out += m + " ";
        out += "\n";
    } else {
        std::size_t in_row = 0;
        for (const auto& m : shown) {
            // Padded by characters shown, not bytes, so that the columns line up.
            out += m;
            out.append(longest - tally::codepage::TerminalWidth(m), ' ');
            if (++in_row == columns) {
                out += "\n";
                in_row = 0;
            }
        }
        if (in_row != 0) out += "\n";
    }
    Write(out);
}

RetValues Complete(std::string& line) {
    HistoryState& s = State();
    const Parameters& p = s.CurrentParameters;
    std::vector<std::string> words = ssplit(line, p.Separator);
    if (words.empty() || (!p.Separator.empty() && !line.empty() && line.back() == p.Separator[0])) {
        words.emplace_back();
    }
    if (!p.PrintPartialMatches && !s.PartialMatches.empty()) {
        const std::string word =
            s.PartialMatchIndex < words.size() ? words[s.PartialMatchIndex] : words.back();
        if (++s.IterMatches == s.PartialMatches.end()) s.IterMatches = s.PartialMatches.begin();
        Autocomplete(line, word, *s.IterMatches);
        return Changed;
    }
    const std::string& current = words.back();
    if (p.ArgumentCompletion == nullptr) return Unchanged;
    const std::list<std::string> candidates = p.ArgumentCompletion(words);
    const std::string key = p.CaseInsensitive ? Upper(current) : current;
    s.PartialMatches.clear();
    for (const auto& c : candidates) {
        if (c.size() < current.size()) continue;
        const std::string head = c.substr(0, current.size());
        if ((p.CaseInsensitive ? Upper(head) : head) == key) s.PartialMatches.push_back(c);
    }
    if (s.PartialMatches.empty()) return Unchanged;
    if (s.PartialMatches.size() == 1) {
        Autocomplete(line, current, s.PartialMatches.front());
        EndCycle();
        return Changed;
    }
    if (!p.PrintPartialMatches) {
        s.PartialMatchIndex = static_cast<unsigned int>(words.size() - 1);
        s.IterMatches = s.PartialMatches.begin();
        Autocomplete(line, current, *s.IterMatches);
        return Changed;
    }
    ListMatches(s.PartialMatches);
    EndCycle();
    return Unchanged;
}

RetValues RecallOlder(std::string& line) {
    HistoryState& s = State();
    if (!s.CurrentParameters.HistoryLinesEnabled || s.Lines.empty() ||
        s.IterLines == s.Lines.end()) {
        return Unchanged;
    }
    line = *s.IterLines++;
    EndCycle();
    return Changed;
}

RetValues RecallNewer(std::string& line) {
    HistoryState& s = State();
    if (!s.CurrentParameters.HistoryLinesEnabled || s.Lines.empty()) return Unchanged;
    if (s.IterLines == s.Lines.begin()) {
        line.clear();
    } else {
        line = *--s.IterLines;
    }
    EndCycle();
    return Changed;
}

}  // namespace

Parameters::Parameters()
    : ArgumentCompletion(&Parameters::AutocompleteFiles),
      HistoryLinesEnabled(true),
      CaseInsensitive(true),
      PrintPartialMatches(true),
      AddSeparatorAfterMatch(true),
      SaveHistoryOnFile(false),
      MaxHistoryLinesOnFile(100),
      HistoryFilename("history"),
      FilenameWildcard(FileSystem::match_all_files()),
      Separator(split_space) {}

std::list<std::string> Parameters::AutocompleteFiles(const std::vector<std::string>& vs) {
    std::list<std::string> candidates;
    const std::string from = vs.empty() ? std::string() : vs.back();
    const std::string base_name = FileSystem::basename(from.c_str());
    const std::string base =
        base_name == from ? std::string() : from.substr(0, from.rfind(base_name));
    const Parameters& p = State().CurrentParameters;
    for (const char* entry = FileSystem::get_first_file(base.empty() ? "." : base.c_str());
         entry != nullptr; entry = FileSystem::get_next_file()) {
        const std::string name = entry;
        if (name == "." || name == "..") continue;
        const std::string full_name = base + name;
        if (FileSystem::isdir(full_name.c_str()) ||
            FileSystem::match_filename(name.c_str(), p.FilenameWildcard.c_str(),
                                       p.CaseInsensitive)) {
            candidates.push_back(full_name);
        }
    }
    candidates.sort();  // by name: directory order is whatever the file system keeps
    return candidates;
}

void SetParameters(Parameters p) {
    State().CurrentParameters = std::move(p);
}

const Parameters& GetParameters() {
    return State().CurrentParameters;
}

RetValues KeyHandler(KeyClass Class, std::string& Line) {
    LoadHistory();
    switch (Class) {
        case ENTER:
            if (State().CurrentParameters.HistoryLinesEnabled) RememberLine(Line);
            EndCycle();
            return Success;
        case ESCAPE:
        case BREAK:
            EndCycle();
            return Abort;
        case TAB:
            return Complete(Line);
        case ARROW_UP:
            return RecallOlder(Line);
        case ARROW_DOWN:
            return RecallNewer(Line);
        default:
            EndCycle();
            return Unchanged;
    }
}

void Reset() {
    HistoryState& s = State();
    s.CurrentParameters = Parameters();
    s.Lines.clear();
    s.IterLines = s.Lines.begin();
    s.PartialMatches.clear();
    s.IterMatches = s.PartialMatches.begin();
    s.PartialMatchIndex = 0;
}

}  // namespace Console::History

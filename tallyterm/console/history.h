// Line history and completion for Console::ReadLine.
//
// Console::History::KeyHandler, given to ReadLine, recalls accepted lines with Up and Down,
// completes the last word with TAB (by default against file and folder names) and optionally
// keeps the history in a file. One Parameters record governs the whole process.
//
// Up shows the most recent line first, then older ones; the first Down after some Ups shows
// the line on screen again, later Downs newer lines, and Down at the most recent line empties
// the prompt. Accepting a line returns recall to the most recent entry.
//
// TAB with one match inserts it. With several, PrintPartialMatches lists them below the line;
// otherwise each TAB inserts the next match in turn (wrapping) until another key arrives.
#ifndef TALLYTERM_CONSOLE_HISTORY_H
#define TALLYTERM_CONSOLE_HISTORY_H

#include <list>
#include <string>
#include <vector>

#include "console.h"

namespace Console::History {

struct Parameters {
    Parameters();

    // Candidates for the last word, given all the words of the line.
    std::list<std::string> (*ArgumentCompletion)(const std::vector<std::string>& words);
    bool HistoryLinesEnabled;            // accepted lines are remembered and recalled
    bool CaseInsensitive;                // candidates compared without regard to letter case
    bool PrintPartialMatches;            // several matches are listed; else TAB cycles through them
    bool AddSeparatorAfterMatch;         // the first Separator character follows an inserted match
    bool SaveHistoryOnFile;              // the history is also kept in HistoryFilename
    unsigned int MaxHistoryLinesOnFile;  // most lines the file keeps
    std::string HistoryFilename;         // relative to the current directory
    std::string FilenameWildcard;        // pattern that file (not folder) candidates must match
    std::string Separator;               // characters that separate the words of the line

    // Default completion: files matching FilenameWildcard and all folders, of the folder
    // named by the last word (or "."), each as that folder part plus the entry name.
    static std::list<std::string> AutocompleteFiles(const std::vector<std::string>& vs);
};

// Copies `p` into the parameters in force.
void SetParameters(Parameters p);
// The parameters in force.
const Parameters& GetParameters();
// Special-key handler for ReadLine.
RetValues KeyHandler(KeyClass Class, std::string& Line);
// Forgets remembered lines, any completion cycle, and restores the default parameters
// (program start; tests between cases).
void Reset();

}  // namespace Console::History

#endif

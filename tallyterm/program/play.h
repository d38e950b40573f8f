// Recording and playback of command sequences. The main loop calls ProgramSequence for its
// "R" key and PlaySequence for "S", after clearing the screen and showing their header, inside
// its handler of ESCPressedException: ESC at any of their questions returns to the menu.
//
// A sequence file is text, one printer command per line (the command bytes as they are sent,
// field separators included), plus lines that are skipped (empty, or starting with "//") and
// directives starting with ".." (keyword compared case-insensitively, as a prefix):
//     ..abort                stop reading this file (the including file goes on)
//     ..include <file>       play another file; a relative name is taken from the folder of
//                            the including file
//     ..awk <script>         run awk on the script and play what it writes (a private
//                            temporary file per level, removed afterwards; names it includes
//                            are taken from the current folder)
//     ..pause                wait for a key
//     ..sleep <ms>           wait, rounded up to 100 ms steps, showing a dot per step
//     ..beginloop [title]    collect the following lines ...
//     ..endloop [count]      ... and repeat them `count` times (default 1)
// The argument follows the keyword after exactly one blank or TAB. Lines hold at most 511
// characters; trailing blanks are cut. Included and generated files nest at most 11 deep;
// loops at most 20. A file that includes itself (directly or through others) or that is the
// command file of -s is refused. Playback stops at the first failing command, at ESC before a
// command, at an ..endloop without a loop and at a line too long; the end message then says
// that it stopped, where and why.
//
// Single-threaded, like the rest of the console.
#ifndef TALLYTERM_PLAY_H
#define TALLYTERM_PLAY_H

#include <list>
#include <string>
#include <vector>

#include "sequence_recording.h"

// Asks for a file and a repetition count and plays the file; while recording, ends the
// recording instead.
void PlaySequence();

// ---- The pieces of playback (their own files; exposed for the player and its tests) ----

constexpr int MAX_LOOPS = 20;          // nesting of ..beginloop
constexpr int MAX_RECURSE_LEVEL = 11;  // the named file plus 10 nested ones

extern std::list<std::string> ArrayCmds[MAX_LOOPS];  // body of the open loop at each depth
extern unsigned int LoopCount;                       // open loops, 0..20
extern unsigned int LoopActual;                      // depth of the innermost open loop
extern bool LoopMode;         // a loop is open: command lines are collected, not sent
extern bool PlayingMainLoop;  // the outermost body runs: ..sleep runs instead of being stored
extern int RecurseLevel;      // 1 for the named file, one more per nested file

// The loop and timing directives, by keyword without the two dots; an entry with an empty Cmd
// ends the table.
struct InternalCmd {
    const char* Cmd;
    unsigned int Length;
    bool (*f)(char* s);
};
extern const InternalCmd InternalCmds[5];

// Empties the loop bodies and clears the loop state.
void InitPlaying();
// Plays one file: 0 when it ran to its end or to ..abort, -1 on failure.
int PlayLevel(const char* Filename);
// Runs the first InternalCmds entry matching the line's keyword (none: nothing). -1 when its
// handler failed, else 0.
int doInternalCommand(char* s);
bool doPause(char* s);
bool doSleep(char* s);
bool doLoop(char* s);
bool doRep(char* s);
// Stores the line in the body of the innermost open loop, if one is open.
void AddCmdLine(const char* s);
// Waits `ms` rounded up to 100 ms steps, showing "Durmiendo %u mseg" and a dot per step.
void SleepCmd(unsigned long ms);
// Sends one command line through the sender below: false when it failed or ESC was pending.
bool SendSequenceCommand(const char* line);

// Why playback stopped: the first failure notes its reason, and the file and line where it
// happened are noted by the level that read that line (none when it happened between
// repetitions). Empty while playback runs on.
struct PlaybackStop {
    std::string reason;
    std::string file;
    unsigned long line = 0;
};
const PlaybackStop& StopOfPlayback();
void ClearStopOfPlayback();
// Notes why playback stops, unless an earlier failure of this playback already did.
void NoteStopReason(const std::string& reason);
// Notes where, unless already noted.
void NoteStopPlace(const std::string& file, unsigned long line);

// Commands the printer refused while the playback went on (an error bit in a status word of
// their answer), each with the file and line being played when it was sent (for a loop body,
// the line of its ..endloop), for the end message. ClearStopOfPlayback forgets them.
struct RefusedCommand {
    std::string file;
    unsigned long line = 0;
    std::string command;  // as shown: control bytes as visible marks
    std::string errors;   // the error texts, joined
};
const std::vector<RefusedCommand>& RefusedCommands();
// The line each level is at, set by the level before it plays a line.
void NotePlayingPlace(const std::string& file, unsigned long line);
void NoteRefusedCommand(const std::string& command, const std::vector<std::string>& errors);

// What playback sends command lines through and waits with: SendFiscalCommand and Delay
// unless a test installs others. Each setter returns the one that was installed; null puts
// the default back.
using SequenceSender = int (*)(char* Command, const char** Respuestas);
SequenceSender SetSequenceSender(SequenceSender sender);
using SequenceDelay = void (*)(unsigned long msec);
SequenceDelay SetSequenceDelay(SequenceDelay delay);

#endif

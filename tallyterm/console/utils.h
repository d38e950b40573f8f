// Operator input and output, timing and small text helpers of the fiscal console.
//
// The command, model and playback code talks to the operator only through these; they sit on
// the console layer (console/console.h, whose test seam scripts keys and captures output for
// them too). Single-threaded. Functions that return text return a static buffer that the next
// call of the same function overwrites: copy what you must keep.
#ifndef TALLYTERM_UTILS_H
#define TALLYTERM_UTILS_H

#include <ctime>
#include <string>

// Thrown by Ask when the operator cancels a question with ESC (or the input ends). The main
// loop catches it and returns to the menu without sending anything.
class ESCPressedException {};

// Largest answer Ask returns, in characters (longer answers are cut).
constexpr int MAX_ANSWER = 299;
// Size of the ESCPrint buffer.
constexpr int MAX_BUFFER = 500;

void ClearScreen();
// Formats (at most 1999 characters; longer text is cut) and shows at once. Returns the number
// of characters shown; a null format shows nothing and returns 0.
int ShowLine(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// A key is waiting. Never blocks.
bool KeyPressed();
// Waits for one key: 27 for ESC, the character (as signed char) for a regular key, 0 for any
// other key (Enter, Tab, arrows, Break, ...).
int Getch();
// 1 if a key is waiting and it is ESC; a waiting key that is not ESC is read and dropped.
// Returns 0 at once when no key is waiting.
int ESCPressed();
// 1 if the next waiting key is ESC (it is taken); any other key stays waiting for the question
// it was typed for. For checks in the middle of an exchange. Returns at once when no key is
// waiting.
int ESCTyped();
// Writes one character.
void Echo(int c);
// Asks one question with the line editor ("\n" before `msg` when NL is not 0). Returns the
// answer (at most 299 characters) and stores its length in *Len. Throws ESCPressedException
// on ESC, leaving *Len unchanged.
char* Ask(const char* msg, int* Len, int NL);
// A mark shown at the start of the last line of every prompt (Ask and the menu's), telling the
// operator about a state that changes what the keys do, such as a sequence being recorded;
// empty for none.
void SetPromptMark(const std::string& mark);
// `prompt` with the mark at the start of its last line.
std::string MarkedPrompt(const std::string& prompt);
// Shows `s` (if not null) and waits for a key as Getch does.
int WaitKey(const char* s);
// Millisecond tick count of a 32-bit counter.
unsigned long MarkTime();
// Milliseconds since T (a MarkTime value); one wrap of the counter is harmless.
unsigned long ElapsedMillisecs(unsigned long T);
// The local time now, for the time stamps of the trace and command files.
std::tm LocalNow();
// Difference of two MarkTime values in the counter's 32-bit arithmetic.
unsigned long TickDifference(unsigned long later, unsigned long earlier);
// Appends "%-8ld msec [%s]\r\n" to "cmdtime.log" (emptied on the first call of the run) and
// shows "Tiempo   : %ld ms\n". A log that cannot be created is said (instead of the time) on
// the first call, and not tried again; later calls show the times.
void LogTime(unsigned long elapsed, const char* cmd);
// Shows why one of the console's own files could not be opened: "Error abriendo %s, errno %d"
// and, on the next line, what the error means there.
void ShowFileError(const char* name, int error);
// Check value of a guarded command: argv[0] the command code as decimal text, argv[1..] the
// fields as typed. Appended to the command with "%04X". See common/fiscal_keys.h.
unsigned int GenKeyVenezuela(int argc, char** argv);
unsigned int GenKeyPanama(int argc, char** argv);
void Delay(unsigned long msec);
// Directory part of Filename ("a/b/c" -> "a/b"; "x" -> ""), at most SizeBuffer-1 characters.
// Returns its length.
unsigned int GetPathName(const char* Filename, char* PathName, unsigned int SizeBuffer);
// Formats (cut at 499 characters) and returns the text as shown: every control byte, line
// breaks included, as the glyph a code-page-850 console draws for it (FS "∟", ESC "←"). The
// text lives in a static buffer that the next call overwrites.
const char* ESCPrint(const char* f, ...) __attribute__((format(printf, 1, 2)));

#endif

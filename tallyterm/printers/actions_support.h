// Building blocks of the parameter actions: a bounded writer over the command buffer and the
// few kinds of question the actions ask.
//
// Internal to the actions_*.cpp files.
#pragma once

#include <ctime>
#include <string_view>

#include "utils.h"

// Writes an action's text into the command buffer and never past it. `Room` is what the
// caller passed to the action: the bytes left from the write position on, terminating NUL
// included, so at most Room - 1 characters are written. What does not fit is dropped.
class CommandWriter {
  public:
    CommandWriter(char* buffer, int room)
        : buffer_(buffer), capacity_(room > 0 ? room - 1 : 0), terminate_(room > 0) {}

    // Each returns the number of characters actually written.
    int Put(char c);
    int Put(std::string_view text);
    void PutSeparator() { Put('\x1C'); }
    // Counts `n` characters that are already in place at the write position.
    void Skip(int n) { length_ += n < Left() ? (n > 0 ? n : 0) : Left(); }

    int Written() const { return length_; }
    int Left() const { return capacity_ - length_; }

    // Ends the text with a NUL and returns its length: the action's result.
    int Finish();

  private:
    char* buffer_;
    int capacity_;
    bool terminate_;  // false when there is not even room for the NUL
    int length_ = 0;
};

// One answer copied out of Ask's static buffer, so that the next question keeps it.
struct Answer {
    char text[MAX_ANSWER + 1] = {};
    int length = 0;

    std::string_view View() const {
        return {text, static_cast<std::string_view::size_type>(length)};
    }
    bool Empty() const { return length == 0; }
    // Keeps the first `n` characters.
    void CutTo(int n);
};

// Asks through Ask ("\n" before `prompt` when `newLine` is set). ESC throws
// ESCPressedException.
Answer AskAnswer(const char* prompt, bool newLine);

// A yes/no question on a new line: yes is an answer that begins with a lower-case "s".
bool AskYes(const char* prompt);

// Asks until the answer, read as a decimal number, lies within first..last.
int AskChoice(const char* prompt, bool newLine, int first, int last);

// The leading decimal number of `text` as atoi reads it (blanks, sign, digits), kept within
// the range of int; 0 when there is none.
int DecimalValue(std::string_view text);

// The values offered at Enter by the date and time questions: YYMMDD and HHMMSS.
void FormatDefaultDate(const std::tm& now, char (&out)[40]);
void FormatDefaultTime(const std::tm& now, char (&out)[40]);

// The individual-configuration dialog: shows "Seleccione ..." and the `lineCount` menu lines,
// asks with `prompt` until the choice is 1..optionCount, writes codes[choice - 1] and, when
// `values` is not null, 1Ch and the value asked with values[choice - 1]. doConfigIndiv is the
// case where the last menu line is the prompt.
int ConfigDialog(const char* const* menuLines, int lineCount, const char* prompt, int optionCount,
                 const char* codes, const char* const* values, char* Buffer, int Room);

// A guarded command: asks each prompt in turn (the prompts carry their own line breaks), keeps
// at most `fieldLimit` characters of each answer (0 = no limit), and writes the answers joined
// by 1Ch, then 1Ch and the check value "%04X" that `genKey` computes from `code` in decimal and
// the fields as written. Room for the check value is kept first, so that a field cut for lack
// of room is cut before the check is computed.
using CheckKeyFunction = unsigned int (*)(int argc, char** argv);
int WriteGuardedCommand(int code, CheckKeyFunction genKey, const char* const* prompts,
                        int promptCount, int fieldLimit, char* Buffer, int Room);

// Shared by the Panamá and Venezuela sets:
// The attribute letter question: 'c' F2h, 'd' F1h, 'e' F3h and, when `deleteAllowed`, 'b' 7Fh.
int AskTextAttribute(bool deleteAllowed, char* Buffer, int Room);
// The tax rate of an item: at most four characters.
int AskTaxRate(char* Buffer, int Room);
// A guarded command whose only field is the printer's registration number.
int AskRegistrationGuarded(int code, CheckKeyFunction genKey, char* Buffer, int Room);

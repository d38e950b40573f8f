// The console program: command line, start-up, the menu loop and the ways it ends.
#ifndef TALLYTERM_TALLYTERM_H
#define TALLYTERM_TALLYTERM_H

#include <string>

#include "console.h"

// Program version shown by the usage text.
inline constexpr const char kProgramVersion[] = "V6.07";

// The whole program: options, connection, model, menu loop. Returns 0 when the operator
// leaves the prompt with ESC; every start-up failure ends the process with status 1.
int TallytermMain(int argc, char** argv);

// Prints the usage text (with the model names) and ends the program with status 1.
[[noreturn]] void usage(const char* program);
// The usage text alone.
void ShowUsage(const char* program);

// The argument of the option just scanned; "$NAME" gives the value of the environment variable
// NAME when it exists.
char* get_optarg();

// Keep-alive handler registered with the link: shows "DC2 " / "DC4 " and counts the byte.
void KeepAlive(int byte, int handle);

// Special keys of the command prompt: Enter accepts, ESC leaves, the page keys turn the menu.
Console::RetValues KeyHandler(Console::KeyClass key, std::string& line);

// Exit hook: closes the link and the print-server connection.
void done();

// The console's trace line: into the -l file with a time stamp, and on screen with -v.
void FISdebug(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The menu loop; returns 0 when the operator presses ESC at the prompt.
int MainLoop();

// Runs the action of one menu key (at most its first 10 characters count).
void DispatchMenuKey(const std::string& line);

#endif

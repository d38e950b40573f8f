// The command-line scanner of the console: single-letter options in the usual way, and the
// test that tells a converter address from a serial port number.
#ifndef TALLYTERM_GETOPT_H
#define TALLYTERM_GETOPT_H

// Kept in a namespace of their own so that they never meet the C library's scanner of the same
// names.
namespace Getopt {

// Index of the next word to scan (starts at 1), and the argument of the option just returned.
extern int optind;
extern char* optarg;
// After '?': the letter that was not listed, or whose argument is missing.
extern int optopt;

// Returns the next option letter of `options` ("ab:c": b takes an argument) found in argv,
// '?' for a letter not listed or an option whose argument is missing, and -1 when scanning
// stops: at the end, at the first word that is not an option (a lone "-" is not one), or after
// the word "--". Several options may share a word (-vt); an argument may be attached (-p3) or
// be the next word. Prints nothing.
int getopt(int argc, char** argv, const char* options);

// Starts scanning again from word 1 (tests; a program scans once).
void ResetGetopt();

}  // namespace Getopt

// True for a dotted IPv4 address as the console reads one: digits and single dots, not
// starting or ending with a dot, at least four parts whose leading numbers are below 256, not
// all zero. Only the first 15 characters count, and a fifth part is read as part of the
// fourth ("1.2.3.4.5" is an address, its last part read as 4).
bool IsIPAddress(const char* text);

#endif

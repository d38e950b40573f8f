// In-place field splitters over writable C strings, with one process-wide separator set.
//
// Install the set that fits the text with setfs, split, and put the previous set back:
//     const char* old = setfs("|");  n = split(line, fields, 8);  setfs(old);
// The splitters write NUL bytes into the line and point the fields into it; every slot they
// do not fill points to a static empty string, so a field is never null. Single-threaded.
#ifndef TALLYTERM_SPLIT_H
#define TALLYTERM_SPLIT_H

// The default set: space, TAB, CR, LF, FF and SUB (the end-of-file mark of text files).
extern const char fsdefault[7];

// Installs `fs` (not copied: keep it alive while installed; null = fsdefault) and returns the
// set that was current.
const char* setfs(const char* fs);

// Runs of separators count as one; trailing separators are cut. At most `nfields` fields; the
// last one keeps the rest of the line. Returns the number of fields found.
int split(char* s, const char** field, int nfields);

// One separator between fields: every further separator adds an empty field. Leading and
// trailing separators yield no field.
int split2(char* s, const char** field, int nfields);

#endif

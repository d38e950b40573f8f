// Directory listing and name matching for file-name completion.
#ifndef TALLYTERM_CONSOLE_FILE_SYSTEM_H
#define TALLYTERM_CONSOLE_FILE_SYSTEM_H

namespace FileSystem {

// Wildcard match: "*" any run of characters, "?" any one character, letter case ignored
// (whatever `case_insensitive` says, as the console has always matched), and "*.*" matches
// every name, with or without an extension.
bool match_filename(const char* filename, const char* pattern, bool case_insensitive);
// The pattern that matches every file.
const char* match_all_files();
// First entry of the directory `path` (ends any listing in progress), or null when it cannot
// be opened or is empty. The name stays valid until the next listing call.
const char* get_first_file(const char* path);
// Next entry, or null at the end (the directory is then closed) or without a listing.
const char* get_next_file();
// `filename` names an existing directory.
bool isdir(const char* filename);
// Pointer just after the last "/" or "\\" of `fullpath`, or `fullpath` itself.
const char* basename(const char* fullpath);

}  // namespace FileSystem

#endif

#include <windows.h>

#include <string>

#include "file_system.h"
#include "thread_local_pointer.h"

namespace FileSystem {

namespace {

// The listing in progress.
struct PerThreadData {
    ~PerThreadData() {
        if (find != INVALID_HANDLE_VALUE) FindClose(find);
    }
    HANDLE find = INVALID_HANDLE_VALUE;
    bool first_unread = false;  // FindFirstFile already holds the first entry
    WIN32_FIND_DATAA entry{};
    std::string name;  // the entry last returned
};

System::ThreadLocalPointer<PerThreadData>& Listing() {
    static System::ThreadLocalPointer<PerThreadData> pointer;
    return pointer;
}

void EndListing(PerThreadData& data) {
    if (data.find != INVALID_HANDLE_VALUE) FindClose(data.find);
    data.find = INVALID_HANDLE_VALUE;
    data.first_unread = false;
}

}  // namespace

const char* get_first_file(const char* path) {
    PerThreadData& data = *Listing().GetPointer();
    EndListing(data);
    if (path == nullptr || *path == '\0') return nullptr;
    std::string pattern = path;
    if (pattern.back() != '\\' && pattern.back() != '/') pattern += '\\';
    pattern += '*';
    data.find = FindFirstFileA(pattern.c_str(), &data.entry);
    if (data.find == INVALID_HANDLE_VALUE) return nullptr;
    data.first_unread = true;
    return get_next_file();
}

const char* get_next_file() {
    PerThreadData& data = *Listing().GetPointer();
    if (data.find == INVALID_HANDLE_VALUE) return nullptr;
    if (data.first_unread) {
        data.first_unread = false;
    } else if (!FindNextFileA(data.find, &data.entry)) {
        EndListing(data);
        return nullptr;
    }
    data.name = data.entry.cFileName;
    return data.name.c_str();
}

bool isdir(const char* filename) {
    if (filename == nullptr) return false;
    const DWORD attributes = GetFileAttributesA(filename);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace FileSystem

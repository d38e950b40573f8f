#include <dirent.h>
#include <sys/stat.h>

#include <string>

#include "file_system.h"
#include "thread_local_pointer.h"

namespace FileSystem {

namespace {

// The listing in progress.
struct PerThreadData {
    ~PerThreadData() {
        if (dip) closedir(dip);
    }
    DIR* dip = nullptr;
    std::string name;  // the entry last returned
};

System::ThreadLocalPointer<PerThreadData>& Listing() {
    static System::ThreadLocalPointer<PerThreadData> pointer;
    return pointer;
}

// Names typed the Windows way ("sub\\seq.txt") name the same files here.
std::string NativePath(const char* path) {
    std::string native = path;
    for (char& c : native) {
        if (c == '\\') c = '/';
    }
    return native;
}

void EndListing(PerThreadData& data) {
    if (data.dip) closedir(data.dip);
    data.dip = nullptr;
}

}  // namespace

const char* get_first_file(const char* path) {
    PerThreadData& data = *Listing().GetPointer();
    EndListing(data);
    if (path == nullptr) return nullptr;
    data.dip = opendir(NativePath(path).c_str());
    return get_next_file();
}

const char* get_next_file() {
    PerThreadData& data = *Listing().GetPointer();
    if (data.dip == nullptr) return nullptr;
    const struct dirent* entry = readdir(data.dip);
    if (entry == nullptr) {
        EndListing(data);
        return nullptr;
    }
    data.name = entry->d_name;
    return data.name.c_str();
}

bool isdir(const char* filename) {
    struct stat info {};
    return filename && stat(NativePath(filename).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace FileSystem

#include "split.h"

const char fsdefault[7] = {' ', '\t', '\r', '\n', '\f', 0x1A, '\0'};

namespace {

const char* curfs = fsdefault;
// Every slot a splitter does not fill points here, so a field is never null.
const char empty_field[1] = "";

int isfs(int c) {
    for (const char* p = curfs; *p; ++p) {
        if (c == static_cast<int>(*p)) return 1;
    }
    return 0;
}

// Cuts trailing separators; returns the first character.
void cut_trailing(char* s) {
    char* end = s;
    while (*end) ++end;
    while (end > s && isfs(end[-1])) *--end = '\0';
}

int fill_rest(const char** field, int i, int nfields) {
    for (int k = i; k < nfields; ++k) field[k] = empty_field;
    return i;
}

// Shared scan of split and split2: `empty_fields` makes every separator after the end of a
// field yield an empty field.
int scan_fields(char* s, const char** field, int nfields, bool empty_fields) {
    cut_trailing(s);
    if (empty_fields) {
        while (*s && isfs(*s)) ++s;
    }
    int i = 0;
    bool in_field = false;
    for (; *s && i < nfields; ++s) {
        const bool sep = isfs(*s);
        if (in_field) {
            if (sep) {
                *s = '\0';
                in_field = false;
            }
        } else if (!sep) {
            field[i++] = s;
            in_field = true;
        } else if (empty_fields) {
            field[i++] = empty_field;
        }
    }
    return fill_rest(field, i, nfields);
}

}  // namespace

const char* setfs(const char* fs) {
    const char* previous = curfs;
    curfs = fs ? fs : fsdefault;
    return previous;
}

int split(char* s, const char** field, int nfields) {
    return scan_fields(s, field, nfields, false);
}

int split2(char* s, const char** field, int nfields) {
    return scan_fields(s, field, nfields, true);
}

#include <malloc.h>

#include "heap_use.h"

namespace hsweep {

size_t HeapInUse() {
    // The C runtime's heap, block by block.
    size_t used = 0;
    _HEAPINFO entry{};
    entry._pentry = nullptr;
    while (_heapwalk(&entry) == _HEAPOK) {
        if (entry._useflag == _USEDENTRY) used += entry._size;
    }
    return used;
}

}  // namespace hsweep

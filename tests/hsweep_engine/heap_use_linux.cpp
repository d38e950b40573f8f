#include <malloc.h>

#include "heap_use.h"

namespace hsweep {

size_t HeapInUse() {
    // Large blocks, mapped on their own, included.
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

}  // namespace hsweep

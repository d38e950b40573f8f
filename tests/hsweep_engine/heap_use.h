// What the memory tests measure: bytes the allocator has handed out and not taken back.
// Platform files: heap_use_linux.cpp, heap_use_win32.cpp.
#pragma once

#include <cstddef>

namespace hsweep {

// 0 when the allocator does not tell.
size_t HeapInUse();

}  // namespace hsweep

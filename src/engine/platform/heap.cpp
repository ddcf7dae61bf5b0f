#include "engine/platform/heap.h"

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

void ReturnLargeBlocksAtOnce() {
#ifdef __GLIBC__
    // Both lie above what the driver takes and frees in each frame, which must cost no system calls.
    constexpr int largeBlock = 512 << 10;
    constexpr int mostSpare = 4 << 20;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
    mallopt(M_TRIM_THRESHOLD, mostSpare);
#endif
}

void TrimHeap() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace engine

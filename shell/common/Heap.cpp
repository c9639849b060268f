#include "shell/common/Heap.h"

#include <cstdlib>
#include <cstring>
#include <thread>

#include <malloc.h>
#include <sys/mman.h>

namespace shell {
namespace {

constexpr int megabyte = 1 << 20;
constexpr int hugePage = 2 * megabyte;
/// What the pictures need at the largest change of scene.
constexpr int reserve = 86 * megabyte;

/// One heap for all threads, which does not shrink, and whose free pieces join up at once.
void keepFreedMemory()
{
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_TRIM_THRESHOLD, 2 * reserve);
    mallopt(M_MXFAST, 0);
}

/// Afterwards a picture that finds no room in the heap is mapped by itself and given back when it goes. Otherwise the
/// heap would grow with every lunch, as small lasting objects break up its free space.
void* growHeapOnce()
{
    constexpr int usualMappings = 65536;
    mallopt(M_MMAP_MAX, 0);
    void* block = std::aligned_alloc(hugePage, reserve);
    mallopt(M_MMAP_MAX, usualMappings);
    mallopt(M_MMAP_THRESHOLD, megabyte);
    return block;
}

void claimAndFree(void* block)
{
    madvise(block, reserve, MADV_HUGEPAGE);
    explicit_bzero(block, reserve);
    std::free(block);
}

} // namespace

void prepareHeap()
{
    keepFreedMemory();
    if (void* block = growHeapOnce())
        std::thread(claimAndFree, block).detach();
}

} // namespace shell

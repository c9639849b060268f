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
constexpr int reserve = 88 * megabyte;

/// One heap for all threads and all sizes, which does not shrink, and whose free pieces join up at once.
void keepFreedMemory()
{
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 2 * reserve);
    mallopt(M_MXFAST, 0);
}

void claimReserve()
{
    void* block = std::aligned_alloc(hugePage, reserve);
    if (!block)
        return;
    madvise(block, reserve, MADV_HUGEPAGE);
    explicit_bzero(block, reserve);
    std::free(block);
}

} // namespace

void prepareHeap()
{
    keepFreedMemory();
    std::thread(claimReserve).detach();
}

} // namespace shell

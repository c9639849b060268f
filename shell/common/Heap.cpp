#include "shell/common/Heap.h"

#include <cstdlib>
#include <thread>

#include <malloc.h>
#include <sys/mman.h>

namespace shell {
namespace {

constexpr int megabyte = 1 << 20;
constexpr int hugePage = 2 * megabyte;
/// What the driver, two scenes and the page that turns between them need.
constexpr int reserve = 96 * megabyte;

void keepFreedMemory()
{
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_MXFAST, 0);
    mallopt(M_TRIM_THRESHOLD, 2 * reserve);
}

/// Leaves the contents alone, so the memory may be in use meanwhile. It goes a page at a time because no other thread
/// can map anything during a call.
void claim(char* first, const char* end)
{
    for (char* page = first; page + hugePage <= end; page += hugePage)
        madvise(page, hugePage, MADV_POPULATE_WRITE);
}

} // namespace

void prepareHeap()
{
    keepFreedMemory();
    char* block = static_cast<char*>(std::aligned_alloc(hugePage, reserve));
    if (!block)
        return;
    madvise(block, reserve, MADV_HUGEPAGE);
    std::thread(claim, block, block + reserve).detach();
    std::free(block);
}

} // namespace shell

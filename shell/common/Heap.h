#pragma once

namespace shell {

/// Memory that is new to the process costs a page fault every 4 KB, which makes loading a scene's pictures up to ten
/// times slower. So this has the allocator keep what is freed, and has another thread claim what a scene needs while
/// the game starts. Call it first thing, before there are other threads.
void prepareHeap();

} // namespace shell

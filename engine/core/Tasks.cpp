/*
 * Passes work between threads: a list collects jobs for the main thread, and a counter tracks the
 * detached threads that are still busy. One mutex guards both.
 */
#include "engine/core/Tasks.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Workroom {
    std::mutex mutex;
    std::condition_variable workerEnded;
    std::vector<std::function<void()>> posted;
    int workers = 0;
};

Workroom& workroom()
{
    static auto& room = *new Workroom; // never destroyed: other threads may post during exit
    return room;
}

std::vector<std::function<void()>> takePostedWork()
{
    const std::scoped_lock lock(workroom().mutex);
    // The list is emptied under the lock but its jobs run outside it, so a job may post more work
    // without a deadlock; that work waits for the next call.
    return std::exchange(workroom().posted, {});
}

void countWorkers(int change)
{
    const std::scoped_lock lock(workroom().mutex);
    workroom().workers += change;
    workroom().workerEnded.notify_all();
}

} // namespace

void postToMainThread(std::function<void()> work)
{
    const std::scoped_lock lock(workroom().mutex);
    workroom().posted.push_back(std::move(work));
}

void runInBackground(std::function<void()> work)
{
    // Counted before the thread starts, so that a wait begun right after this call cannot miss it.
    countWorkers(+1);
    std::thread([job = std::move(work)]() mutable {
        // The job and its captures are destroyed at the end of this statement, before the count
        // drops.
        std::exchange(job, nullptr)();
        countWorkers(-1);
    }).detach();
}

void awaitBackgroundWork()
{
    std::unique_lock lock(workroom().mutex);
    workroom().workerEnded.wait(lock, [] { return workroom().workers == 0; });
}

void runPostedWork()
{
    for (const auto& work : takePostedWork())
        work();
}

} // namespace engine

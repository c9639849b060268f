#pragma once

#include <functional>

namespace engine {

/// Callable from any thread. The work runs on the main thread, in order of posting, before the next frame, and
/// also while the frame loop is stopped or the director is paused.
void postToMainThread(std::function<void()> work);

/// Runs the work on a thread of its own. It must neither touch nor capture a reference-counted object.
void runInBackground(std::function<void()> work);

/// Blocks until all background work has ended.
void awaitBackgroundWork();

/// Runs what has been posted so far. The frame loop calls this.
void runPostedWork();

} // namespace engine

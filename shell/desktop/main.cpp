#include "EntryHook.h"
#include "engine/core/Log.h"
#include "shell/common/Heap.h"
#include "shell/common/JavaServices.h"
#include "shell/desktop/DesktopHost.h"
#include "shell/desktop/WindowInput.h"

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

namespace shell {
namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

void printLogLine(const LogEntry& entry)
{
    std::fprintf(stderr, "%s%s%s\n", entry.tag.c_str(), entry.tag.empty() ? "" : ": ", entry.text.c_str());
}

/// Waiting for the display avoids tearing, but a slow display must not hold the game back.
void waitForDisplayIfFastEnough(SDL_Window* window, double frameInterval)
{
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    const double rateRoundedUp = mode.refresh_rate + 1.5;
    SDL_GL_SetSwapInterval(rateRoundedUp * frameInterval >= 1 ? 1 : 0);
}

void runFrames(SDL_Window* window, Runtime& runtime)
{
    WindowInput input(window, runtime);
    waitForDisplayIfFastEnough(window, runtime.getFrameInterval());
    for (auto due = Clock::now(); !runtime.hasEnded() && input.deliver(); std::this_thread::sleep_until(due)) {
        if (runtime.advance()) {
            runtime.draw();
            SDL_GL_SwapWindow(window);
        }
        const std::chrono::duration<double> interval(runtime.getFrameInterval());
        due = std::max(Clock::now(), due + std::chrono::duration_cast<Clock::duration>(interval));
    }
}

void play(const Options& options)
{
    if (options.verbose)
        setLogSink(printLogLine);
    std::signal(SIGXFSZ, SIG_IGN); // a limit on file sizes is then a failed write, like a full disk
    DesktopHost desktop(options);
    const JavaServices services(desktop, {.usesUserPictures = options.dataFolder.empty()});
    Runtime runtime(desktop);
    mealcraftMain(services.getEnvironment());
    desktop.openDevices(runtime.getContextAttributes());
    const bool launched = runtime.launch();
    if (launched)
        runFrames(desktop.getWindow(), runtime);
    runtime.shutDown();
    if (!launched)
        throw std::runtime_error("the game could not be started");
}

} // namespace
} // namespace shell

int main(int count, char** values)
{
    shell::prepareHeap();
    try {
        const shell::Options options({count, values});
        if (options.wantsHelp)
            std::fputs(shell::Options::help, stdout);
        else
            shell::play(options);
        return 0;
    } catch (const shell::UsageError& error) {
        std::fprintf(stderr, "mealcraft: %s (try --help)\n", error.what());
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "mealcraft: %s\n", error.what());
        return 1;
    }
}

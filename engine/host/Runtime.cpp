/*
 * Drives the game frame by frame on behalf of the shell. Constructing the runtime stores the shell
 * that `host()` hands out; `launch` then brings up the renderer, the application and the first
 * scene changes. Each `advance` runs posted work, the scheduler, scene changes and the release
 * pool in that order. Loop state such as the pause and the last frame time lives in the director,
 * and input passes on to the event dispatcher only while `acceptsInput` holds.
 */
#include "engine/host/Runtime.h"

#include "engine/core/Log.h"
#include "engine/core/Tasks.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextureCache.h"
#include "engine/host/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace engine {
namespace {

/// A frame that took longer than this many intervals was a stall, and the game does not catch up with it.
constexpr double longestFrame = 3;

Host* currentHost = nullptr;

} // namespace

Host& host()
{
    return *currentHost;
}

Runtime::Runtime(Host& shell)
{
    currentHost = &shell;
}

Runtime::~Runtime()
{
    shutDown();
}

ContextAttributes Runtime::getContextAttributes()
{
    if (Application* application = Application::getInstance())
        application->chooseContextAttributes();
    return View::contextAttributes;
}

bool Runtime::launch()
{
    // Set before the application can refuse, so that `shutDown` still tears down a launch that
    // returned false.
    launched = true;
    renderer().start();
    Application* application = Application::getInstance();
    if (application && !application->onLaunch())
        return false;
    director().scenes.applyChanges();
    return true;
}

void Runtime::shutDown()
{
    // Clearing the flag here makes a second call do nothing, such as the destructor's after an
    // explicit `shutDown`.
    if (!std::exchange(launched, false))
        return;
    // Background work may post more work, so it is awaited before the posted work runs, while
    // scenes and renderer still exist. Scenes then go before the textures, and the renderer stops
    // after both.
    awaitBackgroundWork();
    runPostedWork();
    director().scenes.clear();
    drainReleasePool();
    textures().removeAll();
    renderer().stop();
    director() = Director();
}

bool Runtime::advance()
{
    runPostedWork();
    if (director().looping) {
        // Taken even while paused, so that the first step after a pause does not contain the whole
        // pause.
        const double seconds = takeFrameTime();
        if (!director().paused) {
            if (acceptsInput())
                events().dispatchAcceleration(acceleration);
            scheduler().advance(seconds);
        }
        director().scenes.applyChanges();
        countFrame(seconds);
    }
    drainReleasePool();
    return director().looping && !director().ended;
}

double Runtime::takeFrameTime()
{
    const double now = host().getFrameTime();
    const std::optional<double> before = std::exchange(director().lastFrameTime, now);
    // The first frame has no predecessor and counts as one interval. At an interval of 1/60 s, a
    // gap of 0.2 s is cut to 0.05 s.
    return before ? std::clamp(now - *before, 0.0, longestFrame * getFrameInterval()) : getFrameInterval();
}

void Runtime::countFrame(double seconds)
{
    if (!director().showsStatistics)
        return;
    ++countedFrames;
    countedSeconds += seconds;
    if (countedSeconds >= 1)
        logDebug("%.1f frames a second", std::exchange(countedFrames, 0) / std::exchange(countedSeconds, 0));
}

void Runtime::draw()
{
    if (const View* view = director().getView())
        renderer().drawFrame(director().getRunningScene(), *view);
}

double Runtime::getFrameInterval() const
{
    return director().frameInterval;
}

bool Runtime::hasEnded() const
{
    return director().ended;
}

bool Runtime::acceptsInput() const
{
    return director().looping && director().view && !director().scenes.getTransition();
}

void Runtime::touch(TouchPhase phase, std::vector<Finger> fingers)
{
    // Fingers already down are cancelled rather than left hanging; their later moves find no held
    // touch and are ignored.
    if (!acceptsInput()) {
        events().cancelTouches();
        return;
    }
    for (Finger& finger : fingers)
        finger.location = director().view->toPoints(finger.location);
    events().dispatchTouches(phase, fingers);
}

void Runtime::key(Key key, bool pressed)
{
    if (acceptsInput())
        events().dispatchKey(key, pressed);
}

void Runtime::enterBackground()
{
    if (std::exchange(inBackground, true))
        return;
    events().cancelTouches();
    if (Application* application = Application::getInstance())
        application->onEnterBackground();
}

void Runtime::enterForeground()
{
    Application* application = Application::getInstance();
    // The exchange stands first so that the flag is cleared even when there is no application.
    if (std::exchange(inBackground, false) && application)
        application->onEnterForeground();
}

} // namespace engine

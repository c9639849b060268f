/*
 * Fades to a loading scene and then polls four times a second until the work, the minimum time and
 * the advertisement are all settled. Reports from outside set the flags, timeCheckSchedule adds
 * what the clock decides, and checkGotoNext leaves the loading scene.
 */
#include "depends/scenes/SceneManager.h"

#include "depends/adsloading/LoadingScene.h"
#include "engine/host/Host.h"
#include "engine/nodes/Transitions.h"

#include <cmath>
#include <utility>

namespace game {
namespace {

Scene* fadeThroughWhite(Scene* scene)
{
    return create<FadeTransition>(0.5, scene, colors::white);
}

bool isLoadingSceneRunning()
{
    return dynamic_cast<LoadingScene*>(director().getRunningScene()) != nullptr;
}

} // namespace

Scene* SceneManager::getLoadingScene(Node* layer)
{
    auto* scene = create<LoadingScene>();
    scene->addLoadingLayer(layer);
    return scene;
}

void SceneManager::pushLoaing(Node* layer)
{
    pushLoaing(fadeThroughWhite(getLoadingScene(layer)));
}

void SceneManager::replaceLoaing(Node* layer)
{
    replaceLoaing(fadeThroughWhite(getLoadingScene(layer)));
}

void SceneManager::pushLoaing(Scene* scene)
{
    if (!director().scenes.getTransition() && !isLoadingSceneRunning() && pushWithTransition(scene))
        startHandOver();
}

void SceneManager::replaceLoaing(Scene* scene)
{
    if (replaceWithTransition(scene))
        startHandOver();
}

void SceneManager::startHandOver()
{
    // loadingDone keeps its value here, so resLoading must be called for a new hand-over to wait
    // for its work.
    minTimeReached = adShown = adClosed = false;
    loadStartTime = host().getWallTime();
    timeCheck.start(0.25, [this](double) { timeCheckSchedule(); });
}

void SceneManager::timeCheckSchedule()
{
    // Whole seconds are subtracted: a start at 10.9 and a check at 12.0 give 12 - 10 = 2, although
    // 1.1 seconds have passed.
    const double elapsed = std::floor(host().getWallTime()) - std::floor(loadStartTime);
    if (elapsed >= LoadingMinTime)
        minTimeReached = true;
    if (elapsed >= LoadingMaxTime && !adShown)
        loadingDone = adClosed = true;
    checkGotoNext();
}

void SceneManager::checkGotoNext()
{
    if (!minTimeReached || !loadingDone || !adClosed)
        return;
    if (loadingCloseCall) {
        exitLoading();
        // The timer stops before the callback runs, so a hand-over begun inside the callback keeps
        // its own timer.
        timeCheck.stop();
        loadingCloseCall();
        loadingCloseCall = nullptr;
        nextScene = nullptr;
    } else if (gotoNextScene()) {
        // Reached only when the change was accepted; during another scene change the timer runs on
        // and the next check tries again.
        timeCheck.stop();
    }
}

bool SceneManager::gotoNextScene()
{
    if (director().scenes.isChanging())
        return false;
    exitLoading();
    if (!isLoadingSceneRunning()) {
        logDebug("当前场景不是LoadingScene类,直接调用popScene弹出");
        return popScene();
    }
    // This call runs the factory and builds a scene, so it is made once and the result is kept.
    Scene* next = getNextScene();
    if (!next)
        return popScene();
    nextScene = nullptr;
    return replaceWithTransition(next);
}

} // namespace game

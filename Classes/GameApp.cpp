/*
 * Boots the game and handles its trips to the background. `mealcraftMain` constructs the
 * application object; on launch the view, search paths and ads are set up before the first scene
 * goes on stage, so that scene is built on a finished setup. Going to the background stops the
 * frame loop, and coming back restarts it.
 */
#include "GameApp.h"

#include "EntryHook.h"
#include "depends/adsloading/AdsLoadingScene.h"
#include "depends/component/platform/android/AdsManager.h"
#include "depends/layout/CMVisibleRect.h"
#include "engine/host/Host.h"
#include "engine/storage/Files.h"
#include "scene/home/LoadingPage.h"

#include <cstdlib>

namespace game {
namespace {

void setUpView()
{
    if (!director().getView())
        director().setView(create<View>("QZRT4471"));
    director().showsStatistics = false;
    director().frameInterval = 1.0 / 60;
    director().projection = Projection::Flat;
    CMVisibleRect::setupVisibleRect(960, 640);
}

} // namespace

void GameApp::chooseContextAttributes()
{
    View::contextAttributes = {
        .redBits = 8, .greenBits = 8, .blueBits = 8, .alphaBits = 8, .depthBits = 24, .stencilBits = 8};
}

bool GameApp::onLaunch()
{
    setUpView();
    files::setSearchPaths({"ui", "res", "ui/res", "res/home_cut/npc1", "res/npc", "ui/public", "ui/ex_Varezadi_png"});
    AdsManager::getInstance()->preloadAllAds();
    logDebug("\n%s\n", files::getWritablePath().c_str());
    // Seeded before the first scene is built, so that numbers drawn from the `drand48` family
    // differ with the time of launch.
    srand48(static_cast<long>(host().getWallTime()));
    director().scenes.replace(LoadingPage::scene());
    return true;
}

void GameApp::onEnterBackground()
{
    director().stopFrameLoop();
    logDebug("=========applicationDidEnterBackground=========");
    AdLoadingLayerBase::showLoading<AdsLoadingScene>(true, nullptr, topmost);
}

void GameApp::onEnterForeground()
{
    director().startFrameLoop();
}

} // namespace game

void mealcraftMain(void* /*environment*/)
{
    engine::writeLog(engine::LogLevel::Debug, "main", "Bright Meal Craft is loaded");
    // Static, so that the object outlives this call; a repeated call would not construct a second
    // one.
    static const game::GameApp application;
}

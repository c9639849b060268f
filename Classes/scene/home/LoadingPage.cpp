/*
 * Plays the mascot's animation once over a plain background, then shows the banner ad and moves on
 * to the home scene. The end of the animation, not the length of the jingle, sets the time of the
 * change.
 */
#include "scene/home/LoadingPage.h"

#include "depends/audio/CMAudioUtil.h"
#include "depends/component/platform/android/AdsManager.h"
#include "depends/layout/CMVisibleRect.h"
#include "depends/scenes/SceneManager.h"
#include "engine/animation/Skeleton.h"
#include "engine/graphics/TextureCache.h"
#include "engine/nodes/ColorLayer.h"
#include "scene/home/HomeScene.h"

namespace game {

bool LoadingPage::init()
{
    // Oversized, so that it covers the screen whatever its shape.
    add<ColorLayer>({}, 0, Color{255, 125, 1}, Size(9999, 9999));

    auto* mascot = add<Skeleton>(design(480, 480), 0, "plumo");
    mascot->setScale(0.6);
    mascot->playIndex(0);
    mascot->onMovement = [this](MovementEvent event, const std::string&) {
        if (event == MovementEvent::Complete)
            run(after(0.2, goToNextPage));
    };
    playSound("plumo/loading.mp3");
    return true;
}

void LoadingPage::goToNextPage()
{
    AdsManager::getInstance()->showAds(kTypeBannerAds);
    sceneManager().replaceWithDefaultTransition(HomeScene::scene());
    // Comes after the home scene has been created, so the pictures it holds count as used.
    textures().removeUnused();
}

} // namespace game

/*
 * Shows a full-screen picture that blocks touches and keeps the banner hidden from onEnter to
 * onExit. A wait begun in onEnter leads to giveUp, while the owner's schedule steps the dots
 * through an 11-step cycle whose position is shared by all instances.
 */
#include "depends/scenes/LoadingTransitionScene.h"

#include "depends/component/platform/android/AdsManager.h"

namespace game {

bool LoadingTransitionScene::init()
{
    if (!CFLayer::init())
        return false;
    setBackground("plumo/loading_1136x768.jpg");
    swallowTouches();
    return true;
}

void LoadingTransitionScene::onEnter()
{
    CFLayer::onEnter();
    run(after(221.5, [this] { giveUp(); }));
    AdsManager::getInstance()->setVisiable(kTypeBannerAds, false);
}

void LoadingTransitionScene::onExit()
{
    CFLayer::onExit();
    AdsManager::getInstance()->setVisiable(kTypeBannerAds, true);
}

void LoadingTransitionScene::giveUp()
{
    if (!closeCallback)
        return;
    // The callback runs while the picture is still in its parent; removal comes last because it
    // may destroy this object.
    closeCallback();
    removeFromParent();
}

void LoadingTransitionScene::loadingAnimation(double /*seconds*/)
{
    const std::size_t step = animationStep;
    animationStep = (step + 1) % 11;

    // Steps 0 to 3 reveal one dot each. Steps 5, 7 and 9 change nothing, which gives each blink
    // time to play.
    if (step < 4 && step < loadingDots.size()) {
        loadingDots[step]->setVisible(true);
    } else if (step == 4) {
        blinkDots(0, 4);
    } else if (step == 6) {
        blinkDots(0, 2);
    } else if (step == 8) {
        blinkDots(2, 2);
    } else if (step == 10) {
        for (Sprite* dot : loadingDots) {
            // A blink still running could show the dot again, so it is stopped before the dot is
            // hidden.
            dot->stopAllActions();
            dot->setVisible(false);
        }
    }
}

void LoadingTransitionScene::blinkDots(std::size_t first, std::size_t count)
{
    for (std::size_t index = first; index < first + count && index < loadingDots.size(); ++index)
        loadingDots[index]->run(blink(0.6, 1));
}

} // namespace game

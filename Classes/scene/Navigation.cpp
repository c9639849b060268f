#include "scene/Navigation.h"

#include "depends/adsloading/AdsLoadingScene.h"
#include "depends/scenes/SceneManager.h"
#include "scene/DialogLayer.h"
#include "scene/home/HomeScene.h"

namespace game {

void showAdLoading(int z, Callback<> done)
{
    AdLoadingLayerBase::showLoading<AdsLoadingScene>(true, nullptr, z);
    AdLoadingLayerBase::loadingDoneCallback = std::move(done);
}

void returnHome(int loadingZ)
{
    showAdLoading(loadingZ, [] {
        // A share page lies on top of its decoration scene, which nobody will come back to.
        if (sceneManager().replaceWithDefaultTransition(HomeScene::scene()))
            director().scenes.dropCovered();
    });
}

bool meansBack(Key key)
{
    return key == Key::Back && AdsLoadingScene::s_enableBackClick;
}

void listenForBackKey(Node* node, Callback<> pressed)
{
    node->listen<KeyListener>()->onReleased = [pressed = std::move(pressed)](Key key) {
        logDebug("%d", static_cast<int>(key));
        if (meansBack(key))
            pressed();
    };
}

void askToReturnHome()
{
    const char* question =
        "Are you sure you want to \nreturn to the main menu? \nYour current progress will \nbe lost.";
    const auto leave = [] { returnHome(0); };
    DialogLayer::showWithMessage(question, leave, {}, director().getRunningScene(), 20, true, false);
}

} // namespace game

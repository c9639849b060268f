/*
 * Adds the loading picture to the base screen and ties the banner and the back key to its entering
 * and leaving, so both are restored even when the scene is replaced before the advertisement is
 * done.
 */
#include "depends/adsloading/AdsLoadingScene.h"

#include "depends/component/platform/android/AdsManager.h"
#include "depends/scenes/LoadingTransitionScene.h"

namespace game {

bool AdsLoadingScene::init()
{
    setLoadingMinTime(4);
    addChild(create<LoadingTransitionScene>());
    return true;
}

void AdsLoadingScene::onEnter()
{
    AdLoadingLayerBase::onEnter();
    adsManager().setVisiable(kTypeBannerAds, false);
    s_enableBackClick = false;
}

void AdsLoadingScene::onExit()
{
    AdLoadingLayerBase::onExit();
    adsManager().setVisiable(kTypeBannerAds, s_showAdsBanner);
    s_enableBackClick = true;
}

} // namespace game

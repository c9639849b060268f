#pragma once

#include "depends/Prelude.h"
#include "depends/component/platform/android/AdsDelegates.h"

namespace game {

/// What a `LoadingScene` shows. It may ask for an advertisement, and tells the scene manager how that is going.
class LoadingLayerBase : public Layer {
public:
    bool init() override;
    void onEnterFinished() override;
    void onExit() override;

    /// Shows the advertisement once the layer has arrived. A layer without a parent pushes a loading scene for itself.
    void showAd(ADS_TYPE type, bool unused = false);
    void registerAdsCallback();
    void unRegisterAdsCallback();

    /// The layer made last, kept alive until the next one is made.
    static inline Ref<LoadingLayerBase> _adInstance;

private:
    void presentAd();
    void onAdsLoaded(ADS_TYPE type);
    void onAdsLoadFailed(const std::string& error, ADS_TYPE type);
    void onAdsClicked(ADS_TYPE /*type*/) {}
    void onAdsExpanded(ADS_TYPE type);
    void onAdsCollapsed(ADS_TYPE type);

    ADS_TYPE adType{};
    bool adRequested = false;
};

} // namespace game

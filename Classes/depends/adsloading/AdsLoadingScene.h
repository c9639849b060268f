#pragma once

#include "depends/adsloading/AdLoadingLayerBase.h"

namespace game {

/// The game's ad-loading screen: the loading picture, with the banner hidden and the back key switched off.
class AdsLoadingScene final : public AdLoadingLayerBase {
public:
    bool init() override;
    void onEnter() override;
    void onExit() override;

    /// False while the screen is on stage; every back-key handler looks at it.
    static inline bool s_enableBackClick = true;
    /// Whether the banner is visible after the screen has left.
    static inline bool s_showAdsBanner = true;
};

} // namespace game

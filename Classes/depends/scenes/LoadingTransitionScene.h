#pragma once

#include "depends/scenes/StudioLayer.h"

#include <vector>

namespace game {

/// The full-screen loading picture. It swallows every touch and hides the banner while it is on stage.
class LoadingTransitionScene : public StudioLayer {
public:
    bool init() override;
    void onEnter() override;
    void onExit() override;

    /// One step of the dots' cycle, for an owner who fills `loadingDots` and schedules it.
    void loadingAnimation(double seconds);

    /// When set, a picture that has been left on stage for minutes calls this and removes itself.
    Callback<> closeCallback;
    std::vector<Ref<Sprite>> loadingDots;

private:
    void giveUp();
    void blinkDots(std::size_t first, std::size_t count);

    static inline std::size_t animationStep = 0;
};

} // namespace game

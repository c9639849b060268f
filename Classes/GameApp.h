#pragma once

#include "engine/host/Application.h"

namespace game {

/// The application: sets the engine up for the game and starts the splash page.
class GameApp final : private engine::Application {
private:
    void chooseContextAttributes() override;
    bool onLaunch() override;
    /// Queues the ad-loading screen, which comes up with the first frame after the return.
    void onEnterBackground() override;
    void onEnterForeground() override;
};

} // namespace game

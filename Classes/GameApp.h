#pragma once

#include "engine/host/Application.h"

namespace game {

/// The application: sets the engine up for the game and starts the splash page.
class GameApp final : private engine::Application {
private:
    void chooseContextAttributes() override;
    bool applicationDidFinishLaunching() override;
    /// Queues the ad-loading screen, which comes up with the first frame after the return.
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

} // namespace game

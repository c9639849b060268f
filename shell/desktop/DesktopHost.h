#pragma once

#include "engine/audio/AudioPlayer.h"
#include "engine/host/Host.h"
#include "shell/common/GlWindow.h"
#include "shell/desktop/Options.h"

#include <optional>

namespace shell {

/// The real clocks, window and sound card. What cannot be had throws `std::runtime_error` with a line for the user.
class DesktopHost final : public engine::Host {
public:
    explicit DesktopHost(Options chosen);

    void openDevices(const engine::ContextAttributes& attributes);
    SDL_Window* getWindow() const { return window->get(); }

    engine::Size getSurfaceSize() const override { return window ? window->getSizeInPixels() : options.size; }
    double getFrameTime() const override;
    double getWallTime() const override;
    std::string getPackageFolder() const override { return packageFolder; }
    std::string getWritableFolder() const override { return dataFolder; }
    engine::AudioPlayer& getAudioPlayer() override { return *player; }
    bool openLink(const std::string& address) override;

private:
    Options options;
    std::string packageFolder;
    std::string dataFolder;
    std::optional<GlWindow> window;
    std::unique_ptr<engine::AudioPlayer> player;
};

} // namespace shell

#pragma once

#include "component/makeComponent/basicComponent/ComponentBase.h"

namespace game {

/// Gives its owner, a sprite, a base picture, lays an overlay such as dirt over it, and fades the overlay away.
/// On any other node it does nothing.
class ComponetFade : public ComponentBase {
public:
    ComponetFade(std::string overlay, std::string base) : overlayPath(std::move(overlay)), basePath(std::move(base)) {}

    Callback<> onFinished;

    /// Only whole seconds count.
    void setFadeDuration(double seconds) { fadeDuration = static_cast<int>(seconds); }
    bool getIsFadeOut() const { return isFadeOut; }

    void start() override;
    void pause() override { overlaySprite->pauseActions(); }
    void resume() override { overlaySprite->resumeActions(); }
    /// Hides the overlay and forgets that it has faded. A fade under way still runs to its end.
    void stop() override;

protected:
    void onAdd() override;

private:
    std::string overlayPath;
    std::string basePath;
    Ref<Sprite> overlaySprite = create<Sprite>();
    int fadeDuration = 3;
    bool isFadeOut = false;
};

} // namespace game

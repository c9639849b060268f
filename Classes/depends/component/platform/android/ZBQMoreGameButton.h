#pragma once

#include "depends/Prelude.h"
#include "depends/component/platform/android/ZBQMoreGameManager.h"

namespace game {

/// The cross-promotion button. It stays hidden until the Java side has pictures for it, then pops in and pulses.
/// The small one is a picture only; the big one also shows the other games' icons in turn.
class ZBQMoreGameButton final : public Sprite, public ZBQMoreGameDelegate {
public:
    explicit ZBQMoreGameButton(bool small) : isSmall(small) {}
    ~ZBQMoreGameButton() override;
    bool init() override;

    void setClickCall(Callback<void(ZBQMoreGameButton*)> callback) { clickCall = std::move(callback); }
    /// Places the button at the parent's lower right, and adds it unless it has a parent.
    void showButton(Node* container, bool aboveBanner);
    /// Pops in, once. The big button waits until it has been placed.
    void showButton();
    static Size getMarginSize(bool aboveBanner);

    Size getButtonSize() const { return ButtonSize; }
    Size getSmallButtonSize() const { return SmallButtonSize; }
    /// An empty size restores the default.
    void setButtonSize(Size value) { ButtonSize = value == Size() ? defaultButtonSize : value; }
    void setSmallButtonSize(Size value) { SmallButtonSize = value == Size() ? defaultSmallButtonSize : value; }
    void setIconSize(Size value) { IconSize = value == Size() ? defaultIconSize : value; }

    static void enableAudioEffect(bool value) { needStopAudioEffects = !value; }
    /// Starts the endless pulse.
    void repeatFunc(double seconds = 0);
    void downloadImagesFinished() override;

    static inline bool needStopAudioEffects = false;

private:
    static constexpr Size defaultButtonSize{103, 142};
    static constexpr Size defaultSmallButtonSize{90, 96};
    static constexpr Size defaultIconSize{160, 160};

    bool hasPictures() const;
    void initButton();
    void showPictureAtSize(const std::string& path, Size shownSize);
    void spinIn();
    void popIconIn();
    void showParticleEffect();
    void changeIcon();
    void revealIcon(const std::string& path);
    void celebrateIcon();
    Action* growIcon() const;
    double getIconScale() const;
    bool onTouchBegan(const Touch& touch);
    void onTouchEnded(const Touch& touch);

    /// The next icon to show; it carries over from one big button to the next.
    static inline std::size_t iconIndex = 1;

    Callback<void(ZBQMoreGameButton*)> clickCall;
    Sprite* iconSprite = nullptr;
    Vec2 targetPosition;
    const bool isSmall;
    bool buttonShown = false;
    bool smallButtonShown = false;
    Size SmallButtonSize = defaultSmallButtonSize;
    Size ButtonSize = defaultButtonSize;
    Size IconSize = defaultIconSize;
};

} // namespace game

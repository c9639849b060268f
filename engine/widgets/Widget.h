#pragma once

#include "engine/nodes/Sprite.h"

namespace engine {

/// A piece of user interface: anchored at its middle, fading as a whole, and deaf to touches unless they are
/// enabled. It takes one finger at a time, and none while it or an ancestor is hidden, disabled or at scale 0.
class Widget : public Node {
public:
    Widget();

    bool isEnabled() const { return enabled; }
    void setEnabled(bool value) { enabled = value; }
    bool isTouchEnabled() const { return listener != nullptr; }
    void setTouchEnabled(bool value);

    /// Hears every phase of a touch that began on the widget. A release outside it comes as `Cancelled`.
    Callback<void(Widget*, TouchPhase)> onTouch;
    /// A touch began and ended on the widget; called after `onTouch`.
    Callback<> onClick;

    /// Whether the widget would take a touch at that world point.
    bool takesTouchAt(Vec2 world) const;

    std::string getPicturePath() const override;
    void onExit() override;

protected:
    /// Shows the picture, and takes its size when `resize` is set.
    void showPicture(const std::string& path, bool resize);
    /// Whether a finger is down that began on the widget; and whether it is still over it.
    bool isHeld() const { return held; }
    bool isPressed() const { return pressed; }
    /// Called for each phase of the widget's touch before the callbacks are.
    virtual void handleTouch(TouchPhase /*phase*/, const Touch& /*touch*/) {}
    /// Whether a descendant can be touched at that world point.
    virtual bool revealsChildrenAt(Vec2 /*world*/) const { return true; }

    void draw(Renderer& renderer, const DrawState& state) override;

private:
    bool covers(Vec2 world) const;
    void report(TouchPhase phase, const Touch& touch);

    Ref<Sprite> face;
    Ref<TouchListener> listener;
    bool enabled = true;
    bool held = false;
    bool pressed = false;
};

/// A widget that shows a picture.
class ImageView : public Widget {
public:
    ImageView() = default;
    explicit ImageView(const std::string& path) { setPicture(path); }

    void setPicture(const std::string& path) { showPicture(path, true); }
};

} // namespace engine

#pragma once

#include "depends/Prelude.h"
#include "engine/graphics/Image.h"

namespace game {

/// A picture that is a button only where it has paint; other touches pass through to what lies behind.
class ShapeButton : public Sprite {
public:
    explicit ShapeButton(const std::string& path);

    /// Called when a touch that began on the paint ends, or is cancelled, anywhere in the button's box.
    void setClickCall(Callback<void(ShapeButton*)> value) { clickCall = std::move(value); }

protected:
    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& touch);

private:
    void initButton(const std::string& path);
    Color pixelAt(Vec2 local) const;

    Image image;
    Callback<void(ShapeButton*)> clickCall;
};

} // namespace game

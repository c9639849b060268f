#pragma once

#include "engine/nodes/Sprite.h"

namespace engine {

/// Shows a growing part of a sprite's picture. It has the sprite's size and is anchored at its middle.
class ProgressBar : public Node {
public:
    explicit ProgressBar(Sprite* picture);

    Sprite* getSprite() const { return sprite; }
    /// From 0, the default, to 100.
    double getPercentage() const { return percentage; }
    void setPercentage(double value);
    /// The point that the shown part grows from, as shares of the size; the middle by default.
    void setMidpoint(Vec2 value) { midpoint = value; }
    /// For each axis, 1 (the default) when the shown part grows along it and 0 when it is always whole.
    void setChangeRate(Vec2 value) { changeRate = value; }

    std::string getPicturePath() const override { return sprite ? sprite->getPicturePath() : std::string(); }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Ref<Sprite> sprite;
    double percentage = 0;
    Vec2 midpoint{0.5, 0.5};
    Vec2 changeRate{1, 1};
};

} // namespace engine

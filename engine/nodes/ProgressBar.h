#pragma once

#include "engine/nodes/Sprite.h"

namespace engine {

/// Shows a growing part of a sprite's picture. It has the sprite's size and is anchored at its middle.
class ProgressBar : public Node {
public:
    explicit ProgressBar(Sprite* picture);

    Sprite* getSprite() const;
    /// From 0, the default, to 100.
    double getPercentage() const;
    void setPercentage(double value);
    /// The point that the shown part grows from, as shares of the size; the middle by default.
    void setMidpoint(Vec2 value);
    /// For each axis, 1 (the default) when the shown part grows along it and 0 when it is always whole.
    void setChangeRate(Vec2 value);
};

} // namespace engine

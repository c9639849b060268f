#pragma once

#include "depends/Prelude.h"

namespace game {

/// Changes the part of its picture that a sprite shows. Whatever else changes that rectangle meanwhile is kept.
class SpriteTextureRectTo final : public Action {
public:
    SpriteTextureRectTo(double seconds, const Rect& rect) { initWithDuration(seconds, rect); }

    /// On a node that is no sprite the action only lets its time pass.
    void startWithTarget(Node* node) override;
    void update(double progress) override;

private:
    void initWithDuration(double seconds, const Rect& rect);

    Rect deltaRect;
    Rect startRect;
    Rect previousRect;
    Rect endRect;
};

} // namespace game

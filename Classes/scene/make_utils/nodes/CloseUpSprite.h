#pragma once

#include "depends/Prelude.h"

namespace game {

/// A sprite that stays crisp when it is enlarged: it then draws its picture's finer twin, "plate_large.png" for
/// "plate.png", over the same box. A picture that is never enlarged needs no twin.
class CloseUpSprite : public Sprite {
public:
    using Sprite::Sprite;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
};

} // namespace game

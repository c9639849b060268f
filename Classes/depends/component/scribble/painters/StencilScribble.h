#pragma once

#include "depends/component/scribble/Scribble.h"

namespace game {

/// A painter whose dabs are placed on, and limited by, a second picture: the stencil. The paint is a flat colour
/// or a target picture, whose top left corner lies on the stencil's.
class StencilScribble : public Scribble {
public:
    using Scribble::Scribble;

    Sprite* getTarget() const override { return stencil; }
    void setTarget(Sprite* sprite) override;
    void setTarget(ColorF color);

protected:
    bool hasPaint() const override { return showsPicture(stencil) && (flatColor || Scribble::hasPaint()); }
    /// Returns whether the stencil changed.
    bool setStencil(Sprite* sprite) { return replacePicture(stencil, sprite); }

private:
    void setFlatColor(bool value);

    Ref<Sprite> stencil;
    bool flatColor = false;
};

} // namespace game

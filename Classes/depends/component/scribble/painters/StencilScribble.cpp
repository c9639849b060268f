/*
 * Switches the paint between a target picture and a flat colour. The target set last decides, and
 * `setFlatColor` keeps the field and the uniform in step.
 */
#include "depends/component/scribble/painters/StencilScribble.h"

namespace game {

void StencilScribble::setTarget(Sprite* sprite)
{
    Scribble::setTarget(sprite);
    setFlatColor(false);
}

void StencilScribble::setTarget(ColorF color)
{
    setUniform("v_color_target", color);
    setFlatColor(true);
}

void StencilScribble::setFlatColor(bool value)
{
    flatColor = value;
    setUniform("v_taret_type_color", int(value));
}

} // namespace game

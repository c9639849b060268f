/*
 * Joins a colouring page with the ColoredByTouch template, adding no members.
 */
#pragma once

#include "depends/component/scribble/coloring/ColoredByTouch.h"

namespace game {

class ColoringTouchNode : public ColoredByTouch<ColoringNode> {};

} // namespace game

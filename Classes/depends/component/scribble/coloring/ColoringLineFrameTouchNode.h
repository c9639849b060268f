/*
 * Combines the line-art colouring page with touch handling, adding no behaviour itself.
 */
#pragma once

#include "depends/component/scribble/coloring/ColoredByTouch.h"
#include "depends/component/scribble/coloring/ColoringLineFrameNode.h"

namespace game {

class ColoringLineFrameTouchNode : public ColoredByTouch<ColoringLineFrameNode> {};

} // namespace game

#pragma once

// The kit's fragment shaders, in GLSL ES 1.00. All go with the sprites' vertex shader.

#include <string>

namespace game {

/// Copies the target's pixels that lie under the brush.
extern const std::string ScribbleShader_frag;
/// Paints only where the pattern has the chosen colour.
extern const std::string ScribblePatternShader_frag;
/// Paints only where the shape is not transparent.
extern const std::string ScribbleShapeShader_frag;
/// Fills the template's region of the touched colour, flat or with a gradient.
extern const std::string Coloring_frag;

} // namespace game

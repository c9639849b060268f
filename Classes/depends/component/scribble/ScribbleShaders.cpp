/*
 * Builds the fragment shaders by joining shared openings to four `main` functions. Three run over
 * a brush and look up the pictures beneath it; the fourth runs over a whole template and fills one
 * region. The strings are joined at start-up in the order written, so each opening must stay above
 * its users.
 */
#include "depends/component/scribble/ScribbleShaders.h"

namespace game {
namespace {

// `slack` is a quarter of a step: with a tolerance of one step, channels 1/255 apart match and
// those 2/255 apart do not.
const std::string preamble = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif

varying vec2 v_texCoord;
varying vec4 v_color;

// One step of a colour channel, and a little more so that rounding cannot tip a comparison.
const float colorStep = 1.0 / 255.0;
const float slack = 0.25 / 255.0;

bool isAlike(vec3 a, vec3 b, float tolerance)
{
    return all(lessThanEqual(abs(a - b), vec3(tolerance + slack)));
}
)";

// `v_texCoord_target` counts in pixels, so it is added before the division. With an offset of 100,
// a brush 40 wide and a picture 200 wide, the brush's middle reads (100 + 20) / 200 = 0.6.
const std::string brushPreamble = preamble + R"(
uniform sampler2D s_texture_brush;
uniform vec2 v_texSize_brush;
uniform sampler2D s_texture_target;
uniform vec2 v_texSize_target;
uniform vec2 v_texCoord_target;
uniform float f_alpha_value_brush;
uniform int anti_aliasing_brush;
uniform int v_solid_brush;

// The pixel of a picture that lies under this pixel of the brush. Textures clamp at their edges.
vec4 underBrush(sampler2D picture, vec2 size)
{
    return texture2D(picture, (v_texCoord_target + v_texCoord * v_texSize_brush) / size);
}

vec4 brushed(vec4 paint, float brushAlpha)
{
    return v_color * paint * (anti_aliasing_brush == 1 ? brushAlpha : 1.0);
}
)";

const std::string stencilPreamble = brushPreamble + R"(
uniform vec4 v_color_target;
uniform int v_taret_type_color;

vec4 chosenPaint()
{
    return v_taret_type_color == 0 ? underBrush(s_texture_target, v_texSize_target) : v_color_target;
}
)";

} // namespace

// A brush pixel must exceed its alpha threshold, while a target pixel need only reach its own.
// With `v_solid_brush` at 0, a rate of 0.25 writes black with alpha 0.75.
const std::string ScribbleShader_frag = brushPreamble + R"(
uniform float f_alpha_value_target;
uniform float v_solid_rate;

void main()
{
    float brushAlpha = texture2D(s_texture_brush, v_texCoord).a;
    vec4 target = underBrush(s_texture_target, v_texSize_target);
    if (brushAlpha <= f_alpha_value_brush || target.a < f_alpha_value_target)
        discard;
    gl_FragColor = v_solid_brush != 0 ? brushed(target, brushAlpha) : vec4(0.0, 0.0, 0.0, 1.0 - v_solid_rate);
})";

// Colours are compared premultiplied, so the chosen colour is scaled by the pattern's alpha. At
// alpha 0 that scales any choice to black, hence the separate test for it.
const std::string ScribblePatternShader_frag = stencilPreamble + R"(
uniform sampler2D s_texture_pattern;
uniform vec2 v_texSize_pattern;
uniform vec4 v_pattern_color;
uniform float f_tolerance;

void main()
{
    float brushAlpha = texture2D(s_texture_brush, v_texCoord).a;
    vec4 pattern = underBrush(s_texture_pattern, v_texSize_pattern);
    vec4 paint = chosenPaint();
    bool inRegion = isAlike(pattern.rgb, v_pattern_color.rgb * pattern.a, max(colorStep, f_tolerance));
    if (brushAlpha <= f_alpha_value_brush || !inRegion || pattern.a == 0.0)
        discard;
    gl_FragColor = brushed(paint, brushAlpha) * pattern.a;
})";

// The shape's alpha decides whether to paint but does not fade the paint. A brush that is not
// solid has its alpha scaled by 0 at the texture's origin and by about 0.35 in its middle.
const std::string ScribbleShapeShader_frag = stencilPreamble + R"(
uniform sampler2D s_texture_shape;
uniform vec2 v_texSize_shape;

void main()
{
    float brushAlpha = texture2D(s_texture_brush, v_texCoord).a;
    float shapeAlpha = underBrush(s_texture_shape, v_texSize_shape).a;
    vec4 color = brushed(chosenPaint(), brushAlpha);
    if (brushAlpha <= f_alpha_value_brush || shapeAlpha == 0.0)
        discard;
    if (v_solid_brush == 0)
        color.a *= length(v_texCoord) / 2.0;
    gl_FragColor = color;
})";

// A region's red and green are its coordinates in the bounds table, so regions that differ only in
// blue share an entry. The box is at least one step wide, which avoids dividing by zero. The
// diagonal rate is a projection in pixels: in a box of 100 by 50, the offset (100, 0) gives 10000
// / 12500 = 0.8.
const std::string Coloring_frag = preamble + R"(
const int kColorModelSmoothH = 1;
const int kColorModelSmoothV = 2;
const int kColorModelSmoothP = 3;

uniform sampler2D s_texture_shape;
uniform sampler2D s_texture_shape_bounds;
uniform vec2 v_texture_shape_size;
uniform vec4 v_start_color;
uniform vec4 v_end_color;
uniform vec4 v_touched_color;
uniform int i_color_model;
uniform int i_need_coloring_black_target;

// How far this pixel lies along the gradient over a box, which is given as shares of the template.
float gradientRate(vec2 corner, vec2 extent)
{
    vec2 offset = v_texCoord - corner;
    if (i_color_model == kColorModelSmoothH)
        return offset.x / extent.x;
    if (i_color_model == kColorModelSmoothV)
        return offset.y / extent.y;
    vec2 diagonal = extent * v_texture_shape_size;
    return dot(offset * v_texture_shape_size, diagonal) / dot(diagonal, diagonal);
}

void main()
{
    vec3 region = texture2D(s_texture_shape, v_texCoord).rgb;
    vec4 bounds = texture2D(s_texture_shape_bounds, region.rg); // left, right, top, bottom
    vec3 touched = v_touched_color.rgb * v_touched_color.a;
    bool spared = i_need_coloring_black_target == 0 && isAlike(touched, vec3(0.0), colorStep);
    if (spared || !isAlike(region, touched, colorStep))
        discard;

    bool graded = i_color_model >= kColorModelSmoothH && i_color_model <= kColorModelSmoothP;
    if (graded && v_start_color != v_end_color) {
        float rate = gradientRate(bounds.xz, max(bounds.yw - bounds.xz, colorStep));
        gl_FragColor = vec4(mix(v_start_color.rgb, v_end_color.rgb, rate), 1.0);
    } else {
        gl_FragColor = v_start_color;
    }
})";

} // namespace game

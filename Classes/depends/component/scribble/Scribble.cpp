/*
 * Paints a target picture onto a canvas through the shape of a brush. The setters pass their
 * values to the brush sprite's shader as uniforms, so setBrushShader() has to install the program
 * first. paint() brings world points into the canvas's own space, tells the shader which part of
 * the target lies under each dab, and draws the brush there. The brush type chooses how a dab
 * mixes with what the canvas already holds.
 */
#include "depends/component/scribble/Scribble.h"

#include "depends/component/scribble/ScribbleShaders.h"
#include "depends/component/scribble/ScribbleUtil.h"

namespace game {
namespace {

// The first factor weighs the dab, the second the canvas. The eraser adds nothing and multiplies
// the canvas by the dab's alpha: an alpha of 0.25 keeps a quarter of the paint, and 1 keeps it
// all.
std::optional<Blend> blendOf(Scribble::BrushType type, bool softEdges)
{
    using enum BlendFactor;
    switch (type) {
    case Scribble::kBrushSolid:
        return Blend{One, softEdges ? OneMinusSourceAlpha : Zero};
    case Scribble::kBrushBlendPremultiplied:
        return Blend{One, OneMinusSourceAlpha};
    case Scribble::kBrushBlendAlpha:
        return Blend{SourceAlpha, OneMinusSourceAlpha};
    case Scribble::kBrushEraser:
        return Blend{Zero, SourceAlpha};
    case Scribble::kBrushClear:
        return Blend{Zero, Zero};
    }
    // Reached for a number outside the enum; setBrushType() then keeps the brush's present blend.
    return std::nullopt;
}

} // namespace

void Scribble::setBrush(Texture* texture)
{
    brush->setTexture(texture);
    setBrushTexture();
}

void Scribble::setBrushTexture()
{
    setPictureUniforms("brush", brush);
}

void Scribble::setBrushShader()
{
    const std::string name = ScribbleUtil::createUniqueGLProgramName("kScribbleShaderName", this);
    ShaderProgram* program = ScribbleUtil::loadGLProgram(spriteVertexShader, getFragmentSource(), name);
    // Without a program the brush stays as it was and no uniform is touched.
    if (!program)
        return;
    ScribbleUtil::setGLProgram(brush, program);
    setBrushAlphaTestValue(0);
    setTargetAlphaTestValue(0);
    setTargetSolid(true, 1);
    setBrushTexture();
    // Does nothing while there is no target; setTarget() sends the texture later.
    setTargetTexture(target);
}

void Scribble::setBrushType(BrushType type)
{
    brushType = type;
    brush->setBlend(blendOf(type, antiAliasingBrush).value_or(brush->getBlend()));
}

void Scribble::setBrushAlphaTestValue(double value)
{
    setAlphaThreshold("f_alpha_value_brush", value);
}

void Scribble::setAntiAliasingBrush(bool value)
{
    antiAliasingBrush = value;
    setUniform("anti_aliasing_brush", int(value));
}

void Scribble::setTarget(Sprite* sprite)
{
    // A null sprite is stored too. The shader then keeps the old texture, but hasPaint() stops the
    // painting.
    if (replacePicture(target, sprite))
        setTargetTexture(sprite);
}

void Scribble::setTargetTexture(const Sprite* sprite)
{
    setPictureUniforms("target", sprite);
}

void Scribble::setTargetSolid(bool solid, double rate)
{
    setUniform("v_solid_brush", int(solid));
    setUniform("v_solid_rate", float(rate));
}

void Scribble::setTargetAlphaTestValue(double value)
{
    setAlphaThreshold("f_alpha_value_target", value);
}

void Scribble::paint(RenderTexture* canvas, Vec2 point)
{
    paint(canvas, std::vector{point});
}

void Scribble::paint(RenderTexture* canvas, Vec2 a, Vec2 b)
{
    // The brush's scale counts: a width of 40 at scale 0.5 gives a dab every 5 units.
    paint(canvas, ScribbleUtil::interpolate(a, b, brush->getContentSize().width / 4 * brush->getScale()));
}

void Scribble::paint(RenderTexture* canvas, const std::vector<Vec2>& points)
{
    if (!hasPaint())
        return;
    // Taken once for the whole stroke, because the canvas does not move while it is being painted.
    const Transform toCanvas = canvas->getSprite()->getTransformToWorld().inverse();
    const Rect area({0, 0}, canvas->getSprite()->getContentSize());
    canvas->paint([&](Renderer& painter) {
        for (const Vec2 world : points)
            if (const Vec2 point = toCanvas.apply(world); area.contains(point)) {
                // Must precede the visit, or the dab would show the part of the target under the
                // previous dab.
                setPaintPosition(point);
                brush->setPosition(point);
                brush->visit(painter, {});
            }
    });
}

void Scribble::setPaintPosition(Vec2 point)
{
    // Asks the virtual getter rather than the field, so a subclass can place dabs on another
    // picture.
    const Sprite* picture = getTarget();
    if (!picture)
        return;
    const Vec2 fromMiddle = point - picture->getPosition();
    const Vec2 centred = picture->getContentSize().middle() - brush->getContentSize().middle();
    // Gives the brush's top left corner on the target, counted downwards from the top. For a 100
    // by 80 target at (50, 40), a 20 by 20 brush and the point (60, 50), it is (40 + 10, 30 - 10)
    // = (50, 20).
    setUniform("v_texCoord_target", centred + Vec2(fromMiddle.x, -fromMiddle.y));
}

const std::string& Scribble::getFragmentSource() const
{
    return ScribbleShader_frag;
}

void Scribble::setUniform(const std::string& name, ShaderState::Uniform value)
{
    ScribbleUtil::setUniform(brush, name, std::move(value));
}

void Scribble::setPictureUniforms(const std::string& role, const Sprite* sprite)
{
    if (!sprite)
        return;
    const auto [width, height] = sprite->getContentSize();
    setUniform("v_texSize_" + role, Vec2(width, height));
    setUniform("s_texture_" + role, Ref<Texture>(sprite->getTexture()));
}

bool Scribble::replacePicture(Ref<Sprite>& held, Sprite* sprite)
{
    // Compares textures and not sprites, so a new sprite with the same texture is dropped and the
    // held one keeps its position.
    if (held && sprite && held->getTexture() == sprite->getTexture())
        return false;
    held = sprite;
    return true;
}

void Scribble::setAlphaThreshold(const std::string& name, double value)
{
    expect(value >= 0 && value <= 1, "Apha value must in [0.0,1.0]");
    setUniform(name, float(value));
}

} // namespace game

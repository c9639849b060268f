/*
 * Fills the touched region of a template, told from the others by its colour, on a canvas below
 * the line art. `coloring` looks the colour up in `templateImage`, and `fillRegion` draws the
 * template through a shader that discards the other regions. Mode and start colour are kept in
 * fields too, so that `uploadRenderPara` can send them to a new shader.
 */
#include "depends/component/scribble/coloring/ColoringNode.h"

#include "depends/component/scribble/ScribbleShaders.h"
#include "depends/component/scribble/ScribbleUtil.h"

#include <algorithm>

namespace game {

bool ColoringNode::init(const std::string& templatePath, const std::string& lineArtPath)
{
    setTemplate(create<Sprite>(templatePath));
    if (!templateSprite->getTexture())
        return false;
    const Size extent = templateSprite->getContentSize();
    setContentSize(extent);
    templateSprite->setPosition(extent.middle());
    lineArtSprite = add<Sprite>(extent.middle(), 2, lineArtPath);
    initCanvas(extent);
    initRenderPara();
    uploadRenderPara();
    initPattern(templatePath);
    return true;
}

void ColoringNode::setColoringMode(ColoringMode mode)
{
    coloringMode = mode;
    setUniform("i_color_model", int(mode));
}

void ColoringNode::setStartColor(Color value)
{
    startColor = value;
    setUniform("v_start_color", ColorF::of(value));
}

void ColoringNode::uploadRenderPara()
{
    // The shader comes first because it brings a fresh set of uniforms, without the values set
    // earlier.
    setBrushShader();
    setColoringMode(coloringMode);
    setStartColor(startColor);
}

bool ColoringNode::coloring(Vec2 world)
{
    const Vec2 point = toLocal(world);
    if (templateImage.isEmpty() || !Rect({0, 0}, getContentSize()).contains(point))
        return false;
    const Color region = ScribbleUtil::getColor(templateImage, point);
    // A region touched twice in a row is filled once, and the second call returns false.
    if (std::exchange(touchedColor, region) == region)
        return false;
    fillRegion(region);
    return true;
}

bool ColoringNode::insideLineframe(Vec2 world) const
{
    const Color region = ScribbleUtil::getColor(templateImage, toLocal(world));
    const auto [width, height] = templateImage.getSize();
    // The corners stand for the area round the drawing. An empty template reads as transparent
    // everywhere, so the answer is then false.
    const auto corners = {Vec2(0, height), Vec2(0, 0), Vec2(width, height), Vec2(width, 0)};
    return std::none_of(corners.begin(), corners.end(),
                        [&](Vec2 corner) { return ScribbleUtil::getColor(templateImage, corner) == region; });
}

void ColoringNode::drawLineFrame()
{
    setUniform("i_need_coloring_black_target", 1);
    fillRegion(colors::black);
    // Uniforms outlast a draw, so the flag is put back, or later touches could fill black lines.
    setUniform("i_need_coloring_black_target", 0);
}

void ColoringNode::initCanvas(Size extent)
{
    canvas = add<RenderTexture>(extent.middle(), 0, extent);
}

void ColoringNode::setTemplateImage(Image image)
{
    templateImage = std::move(image);
    // The table is derived from the image, so the two must change together.
    shapeBoundsTexture = getShapeBounds(templateImage);
    // Starting from black makes a first touch on a black line count as a repeat.
    touchedColor = colors::black;
}

void ColoringNode::setBrushShader()
{
    const std::string programName = ScribbleUtil::createUniqueGLProgramName("Coloring.frag", this);
    if (ShaderProgram* program = ScribbleUtil::loadGLProgram(spriteVertexShader, Coloring_frag, programName))
        ScribbleUtil::setGLProgram(templateSprite, program);
}

void ColoringNode::setUniform(const std::string& uniform, ShaderState::Uniform value)
{
    ScribbleUtil::setUniform(templateSprite, uniform, std::move(value));
}

void ColoringNode::fillRegion(Color region)
{
    Texture* regions = templateSprite ? templateSprite->getTexture() : nullptr;
    if (!regions || templateImage.isEmpty())
        return;
    // Region colours serve as keys, and smoothing would blend them at the borders into colours of
    // no region.
    regions->setSampling(Sampling::Nearest);
    setUniform("s_texture_shape", regions);
    setUniform("v_texture_shape_size", Vec2(regions->getSize().width, regions->getSize().height));
    setUniform("s_texture_shape_bounds", shapeBoundsTexture);
    setUniform("v_touched_color", ColorF::of(region));
    canvas->paint(templateSprite);
}

} // namespace game

/*
 * Breaks text into lines, paints them into one image and draws that as a textured quad. Each
 * setter stores its value and calls `layOut`, which finds the lines, sets the content size and
 * drops the texture. The next `draw` paints it anew at the renderer's scale, so several changes
 * between two frames cost one rasterising.
 */
#include "engine/nodes/Label.h"

#include "engine/graphics/LineBreaking.h"
#include "engine/graphics/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Clear pixels around the text, for glyphs that come out a little larger than they were measured.
constexpr int margin = 4;

double shareOfSlackOnTheLeft(TextAlignment alignment)
{
    return alignment == TextAlignment::Left ? 0 : alignment == TextAlignment::Center ? 0.5 : 1;
}

void stamp(Image& page, const Image& line, int left, int top)
{
    // Pixels outside the page are skipped. Where lines overlap, the more opaque pixel stays, so a
    // line's clear parts do not wipe out its neighbour's glyphs.
    for (int row = 0; row < std::min(line.getHeight(), page.getHeight() - top); ++row)
        for (int column = std::max(0, -left); column < std::min(line.getWidth(), page.getWidth() - left); ++column)
            if (Color& pixel = page.at(left + column, top + row); line.at(column, row).a > pixel.a)
                pixel = line.at(column, row);
}

/// Shifts a map by less than a pixel so that `corner` lands on a corner of the target's pixels.
Transform snapped(Transform transform, Vec2 corner, const Transform& toPixels)
{
    const Vec2 pixel = toPixels.apply(transform.apply(corner));
    // With 2 pixels to the point, a corner at pixel 10.3 moves by -0.3 / 2 = -0.15 points.
    transform.tx += (std::round(pixel.x) - pixel.x) / toPixels.a;
    transform.ty += (std::round(pixel.y) - pixel.y) / toPixels.d;
    return transform;
}

double widthOf(const std::vector<std::string>& lines, const Font& font)
{
    double width = 0;
    for (const std::string& line : lines)
        width = std::max(width, font.measure(line));
    return width;
}

/// Breaks the text as narrowly as the same number of lines allows, so that no word is left alone on one.
std::vector<std::string> evenedOut(std::vector<std::string> lines, const std::string& text, const Font& font)
{
    // Each round demands lines strictly narrower than the widest so far. Widths of 100 and 20 may
    // become 70 and 50; the loop ends once another line would be needed or the width no longer
    // shrinks.
    while (true) {
        const double width = widthOf(lines, font);
        const auto isNarrower = [&](const std::string& line) { return font.measure(line) < width; };
        auto narrower = breakLines(text, isNarrower, false);
        if (narrower.size() != lines.size() || widthOf(narrower, font) >= width)
            return lines;
        lines = std::move(narrower);
    }
}

} // namespace

Label::Label(const std::string& words, const std::string& fontPath, int fontSize) : text(words)
{
    setAnchor({0.5, 0.5});
    // Creates the font that `layOut` measures with, so it must run before any other setter.
    setFont(fontPath, fontSize);
}

void Label::setText(const std::string& words)
{
    text = words;
    layOut();
}

void Label::setFont(const std::string& fontPath, int fontSize)
{
    font = std::make_unique<Font>(fontPath, fontSize);
    layOut();
}

void Label::setAlignment(TextAlignment value)
{
    alignment = value;
    layOut();
}

void Label::setMaxLineWidth(double points)
{
    maxLineWidth = points;
    layOut();
}

void Label::setBreaksInsideWords(bool value)
{
    breaksInsideWords = value;
    layOut();
}

void Label::draw(Renderer& renderer, const DrawState& state)
{
    const Transform toPixels = renderer.getTransformToPixels();
    if (!texture || textureScale != toPixels.d) {
        textureScale = toPixels.d;
        texture = create<Texture>(rasterise(textureScale));
    }
    const Size pixels = texture->getSize();
    // The margin lies outside the content box. With a height of 20 points at scale 2 the page has
    // 48 pixels, so the quad runs from 20 - 44 / 2 = -2 up to 22.
    const Rect area{-margin / toPixels.a, getContentSize().height - (pixels.height - margin) / toPixels.d,
                    pixels.width / toPixels.a, pixels.height / toPixels.d};
    renderer.drawQuad({texture}, snapped(state.transform, area.origin, toPixels), area, {{}, pixels}, state.tint);
}

void Label::layOut()
{
    const auto fits = [this](const std::string& line) {
        return maxLineWidth <= 0 || font->measure(line) <= maxLineWidth;
    };
    lines = evenedOut(breakLines(text, fits, breaksInsideWords), text, *font);
    Node::setContentSize({widthOf(lines, *font), font->getLineHeight() * static_cast<double>(lines.size())});
    texture = nullptr;
}

Image Label::rasterise(double pixelsPerPoint) const
{
    const Size block = getContentSize() * pixelsPerPoint;
    const double lineHeight = font->getLineHeight() * pixelsPerPoint;
    Image page(int(std::ceil(block.width)) + 2 * margin, int(std::ceil(block.height)) + 2 * margin);
    double top = margin;
    for (const std::string& line : lines) {
        const Image glyphs = font->render(line, pixelsPerPoint);
        // In a block 100 pixels wide, a centred line of 60 starts at 4 + 40 * 0.5 = 24. A line
        // wider than the block gives negative slack and spills into the margin.
        const double left = margin + (block.width - glyphs.getWidth()) * shareOfSlackOnTheLeft(alignment);
        stamp(page, glyphs, int(std::lround(left)), int(std::lround(top)));
        // `top` stays unrounded, so rounding errors do not add up over many lines.
        top += lineHeight;
    }
    return page;
}

} // namespace engine

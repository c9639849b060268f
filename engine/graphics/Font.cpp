/*
 * Opens a TrueType font with SDL_ttf, measures lines in points and draws them as white images
 * whose alpha is the glyph coverage. Measuring and rendering share one Face, and each asks
 * scaledBy for its resolution before it touches the font. The const methods therefore change
 * shared state, and calls on the same Font must not overlap. After a failed load the Face is
 * dropped, and a null `face` stands for "no font" from then on.
 */
#include "engine/graphics/Font.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

/// Text is measured this much enlarged, so that rounding to pixels does not decide where lines break.
constexpr double measuringScale = 8;

} // namespace

class Font::Face {
public:
    Face(std::string file, int points) : bytes(std::move(file)), size(std::max(points, 1))
    {
        TTF_Init();
        // The stream reads straight from `bytes` without a copy, so `bytes` must live as long as
        // the font. The 1 hands the stream to SDL_ttf to close.
        font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, size);
        if (font)
            TTF_SetFontHinting(font, TTF_HINTING_LIGHT_SUBPIXEL);
    }
    ~Face()
    {
        TTF_CloseFont(font);
        TTF_Quit();
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    bool isOpen() const { return font != nullptr; }

    TTF_Font* scaledBy(double pixelsPerPoint)
    {
        constexpr double pointsPerInch = 72;
        const auto wanted = static_cast<unsigned>(std::max(1L, std::lround(pointsPerInch * pixelsPerPoint)));
        // At 72 dots per inch a point is one pixel, so a scale of 8 gives 576. The size is set
        // only on a change, as that discards cached glyphs; `dotsPerInch` starts at 0, so the
        // first call sets it.
        if (std::exchange(dotsPerInch, wanted) != wanted)
            TTF_SetFontSizeDPI(font, size, wanted, wanted);
        return font;
    }

private:
    std::string bytes;
    int size;
    unsigned dotsPerInch = 0;
    TTF_Font* font = nullptr;
};

Font::Font(const std::string& path, int points)
    : face(std::make_unique<Face>(files::read(path).value_or(""), points)), size(points)
{
    if (!face->isOpen()) {
        reportBrokenFile(path, "missing, or not a TrueType font");
        face.reset();
    }
}

Font::~Font() = default;

double Font::getLineHeight() const
{
    return face ? TTF_FontHeight(face->scaledBy(measuringScale)) / measuringScale : 0;
}

double Font::measure(const std::string& line) const
{
    int width = 0;
    if (face)
        TTF_SizeUTF8(face->scaledBy(measuringScale), line.c_str(), &width, nullptr);
    return width / measuringScale;
}

Image Font::render(const std::string& line, double pixelsPerPoint) const
{
    if (!face)
        return {};
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> glyphs(
        TTF_RenderUTF8_Shaded(face->scaledBy(pixelsPerPoint), line.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}),
        SDL_FreeSurface);
    if (!glyphs)
        return {};
    // A shaded surface has one byte a pixel, which is how much of it the glyphs cover.
    Image image(glyphs->w, glyphs->h);
    const auto* coverage = static_cast<const std::uint8_t*>(glyphs->pixels);
    // Rows are stepped by `pitch`, which may exceed the width because of padding.
    for (int row = 0; row < glyphs->h; ++row)
        for (int column = 0; column < glyphs->w; ++column)
            image.at(column, row) = {255, 255, 255, coverage[row * glyphs->pitch + column]};
    return image;
}

} // namespace engine

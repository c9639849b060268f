#pragma once

#include "depends/Prelude.h"

#include <array>

namespace game {

/// Fills regions of a picture in memory up to its boundary lines. A plain value, usable on any thread.
/// `x` counts columns from the left and `y` rows from the top.
class BoundaryFill {
public:
    struct Pixel {
        int x = 0, y = 0;
    };
    static constexpr std::array<Pixel, 8> direction_8{
        {{-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}}};

    BoundaryFill() = default;
    explicit BoundaryFill(Image picture) : pixels(std::move(picture)) {}

    const Image& getPixels() const { return pixels; }
    /// Transparent outside the picture.
    Color getPixelColor(int x, int y) const { return checkBounds(x, y) ? pixels.at(x, y) : colors::transparent; }
    void setPixelColor(int x, int y, Color color);
    /// By how much a boundary pixel's alpha may differ from the boundary colour's.
    void setBoundaryTolerance(int value) { boundaryTolerance = value; }

    /// Whether the pixel is inside the picture.
    bool checkBounds(int x, int y) const { return x >= 0 && y >= 0 && x < pixels.getWidth() && y < pixels.getHeight(); }
    /// Whether the colour is not the boundary.
    bool checkBounds(Color color, Color boundary) const;
    /// Whether the pixel is inside and not the boundary.
    bool checkBounds(int x, int y, Color boundary) const;
    /// Whether the pixel is still to be filled.
    bool IsPixelValid(int x, int y, Color paint, Color boundary) const;

    /// Fills the region row by row; it does not pass between pixels that meet only at a corner.
    void ScanLineSeedFill(int x, int y, Color paint, Color boundary);
    /// Fills the region through all eight neighbours of each pixel.
    void boundarySeedFill(int x, int y, Color paint, Color boundary);

    /// Both fill from the pixel up to a boundary and return how many pixels that was.
    int fillLineRight(int x, int y, Color paint, Color boundary) { return fillLine(x, y, +1, paint, boundary); }
    int fillLineLeft(int x, int y, Color paint, Color boundary) { return fillLine(x, y, -1, paint, boundary); }
    /// Adds the rightmost pixel of every run that is still to be filled in that span of the row.
    void SearchLineNewSeed(std::vector<Pixel>& seeds, int left, int right, int y, Color paint, Color boundary) const;
    /// How many pixels that search may skip: none, it looks at every one.
    static constexpr int SkipInvalidInLine() { return 0; }

protected:
    Image pixels;

private:
    int fillLine(int x, int y, int direction, Color paint, Color boundary);

    int boundaryTolerance = 0;
};

} // namespace game

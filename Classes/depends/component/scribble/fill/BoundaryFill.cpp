/*
 * Floods a region of an in-memory picture with one colour, stopping at boundary-coloured pixels.
 * Both fills keep their pending pixels in a vector instead of recursing, so a large region cannot
 * exhaust the call stack. Each relies on painted pixels no longer counting as still to be filled,
 * which is what ends its loop.
 */
#include "depends/component/scribble/fill/BoundaryFill.h"

#include <cstdlib>

namespace game {

void BoundaryFill::setPixelColor(int x, int y, Color color)
{
    if (checkBounds(x, y))
        pixels.at(x, y) = color;
}

bool BoundaryFill::checkBounds(Color color, Color boundary) const
{
    // Red, green and blue must match exactly; only alpha has leeway. With tolerance 10 and a
    // boundary alpha of 255, alpha 245 still stops a fill and 244 does not.
    return color.r != boundary.r || color.g != boundary.g || color.b != boundary.b ||
           std::abs(color.a - boundary.a) > boundaryTolerance;
}

bool BoundaryFill::checkBounds(int x, int y, Color boundary) const
{
    return checkBounds(x, y) && checkBounds(pixels.at(x, y), boundary);
}

bool BoundaryFill::IsPixelValid(int x, int y, Color paint, Color boundary) const
{
    return checkBounds(x, y, boundary) && pixels.at(x, y) != paint;
}

void BoundaryFill::ScanLineSeedFill(int x, int y, Color paint, Color boundary)
{
    std::vector<Pixel> seeds{{x, y}};
    while (!seeds.empty()) {
        const Pixel seed = seeds.back();
        seeds.pop_back();
        // The seed belongs to the rightward count, hence the minus 1. For a run over columns 3 to
        // 8 and a seed at 5, the counts are 4 and 2, giving right 8 and left 3.
        const int right = seed.x + fillLineRight(seed.x, seed.y, paint, boundary) - 1;
        const int left = seed.x - fillLineLeft(seed.x - 1, seed.y, paint, boundary);
        SearchLineNewSeed(seeds, left, right, seed.y - 1, paint, boundary);
        SearchLineNewSeed(seeds, left, right, seed.y + 1, paint, boundary);
    }
}

void BoundaryFill::boundarySeedFill(int x, int y, Color paint, Color boundary)
{
    std::vector<Pixel> filled;
    const auto reach = [&](int column, int row) {
        if (IsPixelValid(column, row, paint, boundary)) {
            // Painted when pushed, not when popped, so no pixel enters the stack twice.
            pixels.at(column, row) = paint;
            filled.push_back({column, row});
        }
    };
    reach(x, y);
    while (!filled.empty()) {
        const Pixel from = filled.back();
        filled.pop_back();
        for (const Pixel step : direction_8)
            reach(from.x + step.x, from.y + step.y);
    }
}

void BoundaryFill::SearchLineNewSeed(std::vector<Pixel>& seeds, int left, int right, int y, Color paint,
                                     Color boundary) const
{
    // With columns 3, 4, 6, 7 and 8 open in a span from 3 to 8, the seeds are 4 and 8.
    for (int x = left; x <= right; ++x)
        if (IsPixelValid(x, y, paint, boundary) && (x == right || !IsPixelValid(x + 1, y, paint, boundary)))
            seeds.push_back({x, y});
}

int BoundaryFill::fillLine(int x, int y, int direction, Color paint, Color boundary)
{
    int count = 0;
    for (; checkBounds(x, y, boundary); x += direction, ++count)
        pixels.at(x, y) = paint;
    return count;
}

} // namespace game

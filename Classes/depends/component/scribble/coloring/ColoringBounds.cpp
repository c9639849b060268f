// The table from which the colouring shader learns each region's box.

#include "depends/component/scribble/coloring/ColoringNode.h"

#include <algorithm>
#include <map>

namespace game {
namespace {

using Area = ColoringNode::ColoringArea;

constexpr int tableSize = 256;
/// Each entry is spread over a block, so that a colour that is a little off still finds it.
constexpr int blockSize = 5;

std::uint32_t keyOf(Color color)
{
    // Red and green must stay in the two lowest bytes, where `getShapeBounds` takes them out
    // again. Alpha on top sorts opaque colours last.
    return color.r | color.g << 8 | color.b << 16 | std::uint32_t(color.a) << 24;
}

std::map<std::uint32_t, Area> findAreas(const Image& image)
{
    std::map<std::uint32_t, Area> areas;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x) {
            Area& area = areas.try_emplace(keyOf(image.at(x, y)), Area{x, x, y, y}).first->second;
            // Rows are scanned from the top, so the first hit fixes `top` and the current row is
            // the lowest yet.
            area = {std::min(area.left, x), std::max(area.right, x), area.top, y};
        }
    return areas;
}

Color entryFor(const Area& area, const Image& image)
{
    // Edges become shares of 255, rounded down: x = 100 in a width of 200 gives 127.
    const auto across = [&](int x) { return static_cast<std::uint8_t>(x * 255 / image.getWidth()); };
    const auto down = [&](int y) { return static_cast<std::uint8_t>(y * 255 / image.getHeight()); };
    return {across(area.left), across(area.right), down(area.top), down(area.bottom)};
}

void writeBlock(Image& table, int red, int green, Color entry)
{
    // Red 10 fills columns 8 to 12. Red 0 shifts the block to 0 to 4, while red 255 cuts it to 253
    // to 255.
    const int left = std::max(red - blockSize / 2, 0);
    const int top = std::max(green - blockSize / 2, 0);
    for (int y = top; y < std::min(top + blockSize, tableSize); ++y)
        for (int x = left; x < std::min(left + blockSize, tableSize); ++x)
            table.at(x, y) = entry;
}

} // namespace

Texture* ColoringNode::getShapeBounds(const Image& image)
{
    Image table(tableSize, tableSize);
    // Where the blocks of close colours overlap, the later key wins.
    for (const auto& [key, area] : findAreas(image))
        writeBlock(table, int(key & 0xff), int(key >> 8 & 0xff), entryFor(area, image));
    auto* texture = create<Texture>(table, Texture::Content::Data);
    // Blended entries would describe a box that belongs to no region.
    texture->setSampling(Sampling::Nearest);
    return texture;
}

} // namespace game

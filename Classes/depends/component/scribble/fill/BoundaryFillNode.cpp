#include "depends/component/scribble/fill/BoundaryFillNode.h"

#include <algorithm>

namespace game {

bool BoundaryFillNode::init(const std::string& path)
{
    pixels = Image::load(path);
    if (pixels.isEmpty())
        return false;
    const Size extent = pixels.getSize();
    lineArt = add<Sprite>(extent.middle(), 0, create<Texture>(pixels));
    setContentSize(extent);
    logDebug("Size %f %f %s", extent.width, extent.height, path.c_str());
    return true;
}

BoundaryFill::Pixel BoundaryFillNode::toPixel(Vec2 world) const
{
    // The far limit is one further out because a fill also starts to the left of its seed.
    const auto index = [](double coordinate, double count) { return int(std::clamp(coordinate, -1.0, count + 1)); };
    const Vec2 point = toLocal(world);
    const auto [width, height] = getSize();
    return {index(point.x, width), index(height - point.y, height)};
}

void BoundaryFillNode::fill(Color paint, Vec2 world)
{
    const Pixel seed = toPixel(world);
    ScanLineSeedFill(seed.x, seed.y, paint, colors::black);
}

} // namespace game

/*
 * Keeps the picture a second time as readable pixels: the start of a touch is looked up there, its
 * end is checked against the box alone.
 */
#include "scene/make_utils/nodes/tools/ShapeButton.h"

#include <algorithm>

namespace game {
namespace {

constexpr int faintestPaint = 51;

} // namespace

ShapeButton::ShapeButton(const std::string& path) : Sprite(path)
{
    initButton(path);
}

void ShapeButton::initButton(const std::string& path)
{
    image = Image::load(path);
    auto* listener = listen<TouchListener>();
    listener->swallows = true;
    listener->onBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
    listener->onMoved = [this](const Touch& touch) { onTouchMoved(touch); };
    listener->onEnded = listener->onCancelled = [this](const Touch& touch) { onTouchEnded(touch); };
}

bool ShapeButton::onTouchBegan(const Touch& touch)
{
    return boxContains(touch.location) && pixelAt(toLocal(touch.location)).a >= faintestPaint;
}

void ShapeButton::onTouchEnded(const Touch& touch)
{
    if (boxContains(touch.location))
        clickCall(this);
    setColor(colors::white);
}

Color ShapeButton::pixelAt(Vec2 local) const
{
    // Transparent is below the threshold, so without pixels the button takes no touch.
    if (image.isEmpty())
        return colors::transparent;
    // Local y counts up from the bottom, image rows down from the top. In a picture 100 high, y
    // 100 reads row 0 and y 0 is clamped to row 99.
    const auto within = [](double place, int extent) { return static_cast<int>(std::clamp(place, 0.0, extent - 1.0)); };
    return image.at(within(local.x, image.getWidth()), within(getContentSize().height - local.y, image.getHeight()));
}

} // namespace game

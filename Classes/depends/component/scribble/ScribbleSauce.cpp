/*
 * Turns touches into stamps of a tinted brush on a canvas, and can save the result. A touch's
 * first dot, the stretch covered by a move and direct calls to either `paint` all end in `stamp`.
 * Brush, colour and switches are read afresh for each event, so a change takes effect at once.
 */
#include "depends/component/scribble/ScribbleSauce.h"

#include "depends/component/scribble/ScribbleUtil.h"

namespace game {

bool ScribbleSauce::init(Size extent)
{
    canvasSize = extent;
    setContentSize(extent);
    canvas = add<RenderTexture>(extent.middle(), 0, extent);

    auto* listener = listen<TouchListener>();
    listener->onBegan = [this](const Touch& touch) { return touchBegan(touch); };
    listener->onMoved = [this](const Touch& touch) { touchMoved(touch); };
    listener->onEnded = [this](const Touch& touch) { touchCallback(touch, touchType::Ended); };
    listener->onCancelled = [this](const Touch& touch) { touchCallback(touch, touchType::Cancelled); };
    return true;
}

void ScribbleSauce::paint(RenderTexture* onto, const std::vector<Vec2>& points, Texture* texture)
{
    stamp(onto, points, texture, brushScale);
}

void ScribbleSauce::paint(Vec2 point)
{
    stamp(canvas, {point}, brush, 1);
}

std::vector<Vec2> ScribbleSauce::interpolate(Vec2 a, Vec2 b, double step)
{
    return ScribbleUtil::interpolate(a, b, step);
}

void ScribbleSauce::reset()
{
    if (canvas)
        canvas->clear();
}

bool ScribbleSauce::saveScribble(const std::string& fileName,
                                 const Callback<void(RenderTexture*, const std::string&)>& completion)
{
    if (!canvas)
        return false;
    const std::string path = canvas->saveToFile(fileName);
    completion(canvas, path);
    return !path.empty();
}

bool ScribbleSauce::touchBegan(const Touch& touch)
{
    if (enabel == 0)
        return false;
    // The callback runs before the checks, so a brush, colour or switch it sets already holds for
    // this touch's first dot.
    touchCallback(touch, touchType::Began);
    if (touchBeginEnable && drawing)
        paint(canvas, {touch.location}, brush);
    return true;
}

void ScribbleSauce::touchMoved(const Touch& touch)
{
    if (!drawing || !brush)
        return;
    touchCallback(touch, touchType::Moved);
    // The new location is left out because the next move starts from it: going from x = 0 to 3
    // stamps 0, 1 and 2.
    paint(canvas, interpolate(touch.previousLocation, touch.location, 1), brush);
}

void ScribbleSauce::stamp(RenderTexture* onto, const std::vector<Vec2>& points, Texture* texture, double stampScale)
{
    if (!onto || !texture)
        return;
    auto* dab = create<Sprite>(texture);
    dab->setColor(drawColor);
    dab->setScale(stampScale);
    // The canvas's lower left lies on this node's origin, so a point local to the node is also a
    // point on the canvas.
    const Transform toCanvas = getTransformToWorld().inverse();
    onto->paint([&](Renderer& painter) {
        for (const Vec2 point : points) {
            dab->setPosition(toCanvas.apply(point));
            dab->visit(painter, {});
        }
    });
    onto->getTexture()->setSampling(Sampling::Smooth);
}

} // namespace game

#pragma once

#include "depends/component/scribble/Scribble.h"

#include <map>
#include <memory>

namespace game {

/// A canvas, centred on this node's origin, on which a brush uncovers a target picture. It paints once it has both.
/// Points to paint at are in the world; a target's position is that of its middle, from the canvas's lower left.
class ScribbleNode : public Node {
public:
    ScribbleNode();

    using Node::init;
    virtual bool init(Size extent);
    bool init(int width, int height) { return init(Size(width, height)); }

    RenderTexture* getCanvas() const { return canvas; }
    Size getCanvasSize() const { return canvasSize; }
    Scribble* getScribble() const { return scribble.get(); }

    // Brush

    /// For setting up, not for every frame. False, with nothing changed, when there is no such picture.
    bool useBrush(const std::string& path, Scribble::BrushType type = Scribble::kBrushSolid, double brushScale = 1);
    bool useBrush(Scribble::BrushType type)
    {
        scribble->setBrushType(type);
        return true;
    }
    bool setBrushSolid(bool solid, double rate)
    {
        scribble->setTargetSolid(solid, rate);
        return true;
    }
    void setBrushAlphaTestValue(double value) { scribble->setBrushAlphaTestValue(value); }
    void setAntiAliasingBrush(bool value) { scribble->setAntiAliasingBrush(value); }

    // Targets: a picture is kept once it has been added, at first in the canvas's middle unless a place is given.
    // These always succeed.

    /// Both leave a picture that was added before where it is.
    bool addTarget(const std::string& path, Vec2 place);
    bool addTarget(const std::string& path) { return addTarget(path, canvasSize.middle()); }
    bool useTarget(const std::string& path, Vec2 place);
    bool useTarget(const std::string& path);
    bool useTarget(Sprite* sprite, Vec2 place);
    bool useTarget(Sprite* sprite)
    {
        scribble->setTarget(sprite);
        return true;
    }

    // Canvas

    /// Makes it transparent, and takes back any tint or fading of its picture. Always succeeds.
    bool resetCanvas();
    void antiAliasing() { Scribble::antiAliasing(canvas); }
    void disAntiAliasing() { Scribble::disAntiAliasing(canvas); }

    /// Draws the whole sprite, whose position counts from the canvas's lower left.
    void paint(Sprite* sprite) { canvas->paint(sprite); }
    /// Draws the whole picture from the canvas's lower left.
    void paint(const std::string& path);
    virtual void paint(Vec2 point) { scribble->paint(canvas, point); }
    /// A stroke from `a` up to but not including `b`.
    virtual void paint(Vec2 a, Vec2 b) { scribble->paint(canvas, a, b); }
    virtual void paint(const std::vector<Vec2>& points) { scribble->paint(canvas, points); }

protected:
    explicit ScribbleNode(std::unique_ptr<Scribble> painter);

    static Sprite* createPlaced(const std::string& path, Vec2 place);

private:
    std::map<std::string, Ref<Sprite>> targets;
    Ref<RenderTexture> canvas;
    Size canvasSize;
    std::unique_ptr<Scribble> scribble;
};

} // namespace game

#pragma once

#include "depends/Prelude.h"
#include "engine/nodes/RenderTexture.h"

namespace game {

/// A canvas, reaching up and right from this node's origin, on which a finger draws with a tinted brush picture.
/// Touches draw once there is a brush and `setDrawing` is on; they are never swallowed.
class ScribbleSauce : public Node {
public:
    enum class touchType { Began, Moved, Ended, Cancelled };

    using Node::init;
    bool init(Size extent);

    RenderTexture* getCanvas() const { return canvas; }
    Size getCanvasSize() const { return canvasSize; }

    Color getDrawColor() const { return drawColor; }
    void setDrawColor(Color value) { drawColor = value; }
    double getBrushScale() const { return brushScale; }
    void setBrushScale(double value) { brushScale = value; }
    /// Touches are taken at all unless this is 0.
    float getEnabel() const { return enabel; }
    void setEnabel(float value) { enabel = value; }
    /// Whether a touch leaves a dot where it begins.
    bool getTouchBeginEnable() const { return touchBeginEnable; }
    void setTouchBeginEnable(bool value) { touchBeginEnable = value; }
    void setDrawing(bool value) { drawing = value; }
    void setBrush(const Sprite* sprite) { brush = sprite->getTexture(); }
    void setBrush(Texture* texture) { brush = texture; }

    /// Stamps the texture at each world point, in the draw colour and at the brush scale.
    void paint(RenderTexture* onto, const std::vector<Vec2>& points, Texture* texture);
    /// Stamps the brush at one world point, in the draw colour but always at scale 1.
    void paint(Vec2 point);
    static std::vector<Vec2> interpolate(Vec2 a, Vec2 b, double step);
    void reset();

    /// Writes the drawing into the writable folder and calls `completion` with the file's full path before it
    /// returns. When the file cannot be written, that path is empty and the result is false.
    bool saveScribble(const std::string& fileName,
                      const Callback<void(RenderTexture*, const std::string&)>& completion = {});

    /// Moves are reported only while they draw.
    Callback<void(const Touch&, touchType)> touchCallback;

private:
    bool touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void stamp(RenderTexture* onto, const std::vector<Vec2>& points, Texture* texture, double stampScale);

    Color drawColor = colors::white;
    double brushScale = 1;
    float enabel = 1;
    bool touchBeginEnable = false;
    bool drawing = false;
    Size canvasSize;
    Ref<RenderTexture> canvas;
    Ref<Texture> brush;
};

} // namespace game

#pragma once

#include "depends/component/scribble/ScribbleNode.h"
#include "depends/component/scribble/painters/ScribblePattern.h"

namespace game {

/// A painting node that keeps the paint inside the one region of a pattern that has the pattern colour.
class ScribblePatternNode : public ScribbleNode {
public:
    ScribblePatternNode() : ScribbleNode(std::make_unique<ScribblePattern>(create<Sprite>())) {}

    ScribblePattern* getScribble() const { return static_cast<ScribblePattern*>(ScribbleNode::getScribble()); }
    const Image& getPatternImage() const { return patternImage; }

    /// The place is that of the pattern's middle on the canvas. These always succeed.
    bool setPattern(const std::string& path, Vec2 place);
    bool setPattern(const std::string& path) { return setPattern(path, getCanvasSize().middle()); }
    bool setPatternColor(ColorF regionColor)
    {
        getScribble()->setPatternColor(regionColor);
        return true;
    }
    void setTolerance(int steps) { getScribble()->setTolerance(steps); }

    using ScribbleNode::useTarget;
    /// Paints a flat colour in place of a picture.
    bool useTarget(ColorF paintColor)
    {
        getScribble()->setTarget(paintColor);
        return true;
    }

protected:
    /// Makes `drawing`, which may be null, a child in place of the one held.
    void replaceDrawing(Weak<Node>& held, Node* drawing, Vec2 place);

private:
    Image patternImage;
};

} // namespace game

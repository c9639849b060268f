#pragma once

#include "depends/component/scribble/ScribbleNode.h"
#include "depends/component/scribble/painters/ScribbleShape.h"

namespace game {

/// A painting node that keeps the paint inside a shape.
class ScribbleShapeNode : public ScribbleNode {
public:
    ScribbleShapeNode() : ScribbleNode(std::make_unique<ScribbleShape>(create<Sprite>())) {}

    ScribbleShape* getScribble() const { return static_cast<ScribbleShape*>(ScribbleNode::getScribble()); }

    /// The place is that of the shape's middle on the canvas. These always succeed.
    bool setShape(const std::string& path, Vec2 place)
    {
        getScribble()->setShape(createPlaced(path, place));
        return true;
    }
    bool setShape(const std::string& path) { return setShape(path, getCanvasSize().middle()); }
    bool useTargetColor(ColorF paintColor)
    {
        getScribble()->setTarget(paintColor);
        return true;
    }
};

} // namespace game

#pragma once

#include "depends/component/scribble/ScribbleUtil.h"
#include "depends/component/scribble/painters/ScribblePatternNode.h"

namespace game {

/// A pattern painter under an outline drawing, which must cover the same area as the pattern.
class ScribbleWireframeNode : public ScribblePatternNode {
public:
    void setWireframe(Node* drawing, Vec2 place) { replaceDrawing(wireframe, drawing, place); }

    /// The pattern's colour at a world point; transparent without a wireframe.
    Color getPatternColor(Vec2 world) const
    {
        return wireframe ? ScribbleUtil::getColor(getPatternImage(), wireframe->toLocal(world)) : colors::transparent;
    }

    using ScribblePatternNode::setPatternColor;
    /// Chooses the region at a world point.
    void setPatternColor(Vec2 world) { setPatternColor(ColorF::of(getPatternColor(world))); }

private:
    Weak<Node> wireframe;
};

} // namespace game

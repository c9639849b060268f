#pragma once

#include "depends/Prelude.h"
#include "engine/nodes/ColorLayer.h"

namespace game {

/// A frame of its content's size, in which one finger drags the content and two zoom it. It swallows nothing.
/// So that the content can tell a tap from a drag, its `userData` is 1 from a touch's start and 0 after any move.
class ZoomLayer : public ColorLayer {
public:
    ZoomLayer() : ColorLayer(colors::transparent) {}

    using ColorLayer::init;
    bool init(Node* content);

private:
    void touchesMoved(const std::vector<Touch>& touches);
    void pan(Vec2 movement);
    void pinch(const Touch& first, const Touch& second);
    /// The nearest place for the content's lower-left corner at which the content covers the frame.
    Vec2 coveringOrigin(Vec2 origin) const;

    Ref<Node> zoomContent;
    /// The content's lower-left corner.
    Vec2 contentOrigin;
    Ref<MultiTouchListener> zoomListener;
};

} // namespace game

/*
 * Turns touches into paint. The listener set up in `init` hands the start, moves and end of a
 * touch to the virtual handlers, which paint according to their own flags.
 */
#include "depends/component/scribble/painters/ScribbleTouchNode.h"

namespace game {

bool ScribbleTouchNode::init(Size extent)
{
    touchListener = create<TouchListener>();
    touchListener->swallows = true;
    touchListener->onBegan = [this](const Touch& touch) { return touchBegan(touch); };
    touchListener->onMoved = [this](const Touch& touch) { touchMoved(touch); };
    touchListener->onEnded = [this](const Touch& touch) { touchEnded(touch); };
    touchListener->attachAt(1);
    return ScribbleNode::init(extent);
}

bool ScribbleTouchNode::touchBegan(const Touch& touch)
{
    if (enabled && paintOnBegan)
        paint(touch.location);
    // The later handlers do not look at `enabled`, so a touch accepted here goes on painting even
    // if the node is disabled before it ends.
    return enabled;
}

void ScribbleTouchNode::touchMoved(const Touch& touch)
{
    if (paintOnMoved)
        paint(touch.location, touch.previousLocation);
}

void ScribbleTouchNode::touchEnded(const Touch& touch)
{
    if (paintOnEnded)
        paint(touch.location);
}

} // namespace game

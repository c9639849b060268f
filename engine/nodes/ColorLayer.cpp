/*
 * Fills the layer's content size with an untextured quad, whose tint comes from the colour and
 * opacity set at construction.
 */
#include "engine/nodes/ColorLayer.h"

#include "engine/graphics/Renderer.h"

namespace engine {

ColorLayer::ColorLayer(Color fill)
{
    setColor(fill);
    setOpacity(fill.a);
}

ColorLayer::ColorLayer(Color fill, Size extent) : ColorLayer(fill)
{
    Node::setContentSize(extent);
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state)
{
    renderer.drawQuad({}, state.transform, {{}, getContentSize()}, {}, state.tint);
}

} // namespace engine

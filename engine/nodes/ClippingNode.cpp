/*
 * Draws the children through a stencil, by a plain rectangle where that suffices and by a mask
 * otherwise. Entering, leaving and replacing the stencil run through `startStencil` and
 * `stopStencil`, which leave alone one that has a parent or is already in the wanted state.
 */
#include "engine/nodes/ClippingNode.h"

#include "engine/nodes/ColorLayer.h"

namespace engine {

ClippingNode::ClippingNode(Node* shape) : stencil(shape) {}

void ClippingNode::setStencil(Node* shape)
{
    if (shape == stencil)
        return;
    stopStencil();
    // Keeps the old stencil alive if the call came from one of its own callbacks.
    if (stencil)
        keepUntilFrameEnds(stencil);
    stencil = shape;
    if (isRunning())
        startStencil();
}

void ClippingNode::onEnter()
{
    Node::onEnter();
    startStencil();
}

void ClippingNode::onEnterFinished()
{
    Node::onEnterFinished();
    if (leadsStencil())
        stencil->onEnterFinished();
}

void ClippingNode::onExit()
{
    stopStencil();
    Node::onExit();
}

void ClippingNode::drawTree(Renderer& renderer, const DrawState& state)
{
    const auto drawContent = [&] { Node::drawTree(renderer, state); };
    const auto drawStencil = [&] {
        if (stencil)
            stencil->visit(renderer, {state.transform});
    };
    if (clipsToUprightBox(state.transform))
        renderer.drawInside(state.transform, stencil->getBoundingBox(), drawContent);
    else
        renderer.drawMasked(rule, drawStencil, drawContent);
}

bool ClippingNode::clipsToUprightBox(const Transform& transform) const
{
    const auto* box = dynamic_cast<const ColorLayer*>(stencil.get());
    // A rectangle can stand in for the mask only if the stencil covers its whole box and nothing
    // rotates or shears it. Without a stencil the cast gives null and the mask is used.
    return box && box->isVisible() && box->getChildren().empty() && !rule.inverted && rule.alphaThreshold >= 1 &&
           transform.b == 0 && transform.c == 0 && box->getRotation() == 0;
}

void ClippingNode::startStencil()
{
    if (leadsStencil() && !stencil->isRunning())
        stencil->onEnter();
}

void ClippingNode::stopStencil()
{
    if (leadsStencil() && stencil->isRunning())
        stencil->onExit();
}

} // namespace engine

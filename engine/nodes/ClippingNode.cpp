#include "engine/nodes/ClippingNode.h"

namespace engine {

ClippingNode::ClippingNode(Node* shape) : stencil(shape) {}

void ClippingNode::setStencil(Node* shape)
{
    if (shape == stencil)
        return;
    stopStencil();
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
    const auto drawStencil = [&] {
        if (stencil)
            stencil->visit(renderer, {state.transform});
    };
    renderer.drawMasked(rule, drawStencil, [&] { Node::drawTree(renderer, state); });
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

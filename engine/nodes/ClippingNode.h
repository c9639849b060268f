#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where its stencil draws, or, inverted, only where it does not. Clipping nests.
/// The stencil is no child, but lies in this node's space and is on stage with it.
class ClippingNode : public Node {
public:
    explicit ClippingNode(Node* shape = nullptr);

    Node* getStencil() const { return stencil; }
    void setStencil(Node* shape);
    void setInverted(bool value) { rule.inverted = value; }
    /// Stencil pixels count when their alpha (0 to 1) is strictly above this. At the default of 1, alpha is not
    /// tested and the stencil's whole rectangles count.
    void setAlphaThreshold(double value) { rule.alphaThreshold = value; }

    void onEnter() override;
    void onEnterFinished() override;
    void onExit() override;

protected:
    void drawTree(Renderer& renderer, const DrawState& state) override;

private:
    /// A stencil that is also some node's child comes on stage with that node.
    bool leadsStencil() const { return stencil && !stencil->getParent(); }
    bool clipsToUprightBox(const Transform& transform) const;
    void startStencil();
    void stopStencil();

    Ref<Node> stencil;
    MaskRule rule;
};

} // namespace engine

#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where its stencil draws, or, inverted, only where it does not. Clipping nests.
/// The stencil is no child, but lies in this node's space and is on stage with it.
class ClippingNode : public Node {
public:
    explicit ClippingNode(Node* shape = nullptr);

    Node* getStencil() const;
    void setStencil(Node* shape);
    void setInverted(bool value);
    /// Stencil pixels count when their alpha (0 to 1) is strictly above this. At the default of 1, alpha is not
    /// tested and the stencil's whole rectangles count.
    void setAlphaThreshold(double value);
};

} // namespace engine

#pragma once

#include "component/makeComponent/basicComponent/ComponentBase.h"
#include "engine/nodes/ClippingNode.h"

namespace game {

/// A component that shows its contents through a mask on the owner, as a glass shows what is in it.
class ComponentMasked : public ComponentBase {
protected:
    void onAdd() override;

    Ref<Sprite> _maskSprite;
    Ref<ClippingNode> _clippingNode = create<ClippingNode>();
};

} // namespace game

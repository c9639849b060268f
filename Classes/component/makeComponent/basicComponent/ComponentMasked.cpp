/*
 * Hangs the masked clipping node on the owner when the component is added, provided a mask was set
 * before.
 */
#include "component/makeComponent/basicComponent/ComponentMasked.h"

namespace game {

void ComponentMasked::onAdd()
{
    if (!_maskSprite || _clippingNode->getParent())
        return;
    _clippingNode->setStencil(_maskSprite);
    _clippingNode->setAlphaThreshold(0.9);
    getOwner()->addChild(_clippingNode);
}

} // namespace game

/*
 * Builds the three sublayers at 0, 50 and 100, and pairs the back-key registration in `onEnter`
 * with a removal in `onExit`.
 */
#include "depends/scenes/CFLayer.h"

#include "depends/scenes/KeypadDispatchCenter.h"

namespace game {

bool CFLayer::init()
{
    bgLayer = add<Layer>({}, 0);
    contentLayer = add<Layer>({}, 50);
    uiLayer = add<Layer>({}, 100);
    return true;
}

void CFLayer::onEnter()
{
    KeypadDispatchCenter::getInstance()->addDelegate(this);
    Layer::onEnter();
}

void CFLayer::onExit()
{
    Layer::onExit();
    KeypadDispatchCenter::getInstance()->removeDelegate(this);
}

} // namespace game

/*
 * Stacks sprites inside the mask, each starting with its top at the current level and rising by
 * the given height. `_stackHeight` carries the level from one call to the next.
 */
#include "component/makeComponent/basicComponent/ComponentMultiLayer.h"

#include <cmath>

namespace game {

ComponentMultiLayer::~ComponentMultiLayer()
{
    // The owner's tree would otherwise go on showing the layers after the component is gone.
    _clippingNode->removeFromParent();
}

bool ComponentMultiLayer::init(Sprite* mask)
{
    expect(mask != nullptr, "* ComponentMultiLayer: 遮罩不能为空! *");
    _maskSprite = mask;
    return true;
}

void ComponentMultiLayer::appendLayer(Sprite* layer, int zOrder, double height, const Callback<>& onRisen, Vec2 offset)
{
    if (!getOwner() || !_maskSprite || _isAnimating)
        return;
    const double layerHeight = layer->getContentSize().height * std::abs(layer->getScales().y);
    expect(layerHeight >= height, "* ComponentMultiLayer: 设置高度大于了精灵高度 *");

    // The origin is the mask's middle. With a mask of 200 and a stack of 30 the level is -70; a
    // layer 80 high is centred at -110, and rising by 20 brings its top to -50.
    const double level = _stackHeight - _maskSprite->getContentSize().height / 2;
    layer->setPosition(offset + Vec2(0, level - layerHeight / 2));
    _clippingNode->addChild(layer, zOrder);
    _stackHeight += height;
    raise(layer, height, onRisen);
}

void ComponentMultiLayer::raise(Sprite* layer, double height, const Callback<>& onRisen)
{
    const Vec2 top = layer->getPosition() + Vec2(0, height);
    if (!_enableAnimation) {
        layer->setPosition(top);
        onRisen();
        return;
    }
    _isAnimating = true;
    // The action runs on the layer and may outlive the component, hence the weak reference. The
    // flag is cleared first so that `onRisen` can append the next layer.
    const auto arrive = [self = Weak(this), onRisen] {
        if (self)
            self->_isAnimating = false;
        onRisen();
    };
    layer->run(sequence(moveTo(height / _animationSpeed, top), call(arrive)));
}

} // namespace game

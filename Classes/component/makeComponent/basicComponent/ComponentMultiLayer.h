#pragma once

#include "component/makeComponent/basicComponent/ComponentMasked.h"

namespace game {

/// Fills a mask with layers, one above the other, like coloured liquids poured into a glass. Needs no `start`.
class ComponentMultiLayer : public ComponentMasked {
public:
    ~ComponentMultiLayer() override;
    using ComponentBase::init;
    bool init(Sprite* mask);

    /// Raises the level by `height`. A layer that is appended while another is still rising is dropped.
    void appendLayer(Sprite* layer, int zOrder, double height, const Callback<>& onRisen = {}, Vec2 offset = {});

    void setClippingZorder(int zOrder) { _clippingNode->setZOrder(zOrder); }
    /// Of the mask's middle, in the owner.
    void setPosition(Vec2 position) { _clippingNode->setPosition(position); }

    bool getEnableAnimation() const { return _enableAnimation; }
    void setEnableAnimation(bool value) { _enableAnimation = value; }
    double getAnimationSpeed() const { return _animationSpeed; }
    void setAnimationSpeed(double pointsPerSecond) { _animationSpeed = pointsPerSecond; }

private:
    void raise(Sprite* layer, double height, const Callback<>& onRisen);

    bool _enableAnimation = true;
    double _animationSpeed = 50;
    double _stackHeight = 0;
    bool _isAnimating = false;
};

} // namespace game

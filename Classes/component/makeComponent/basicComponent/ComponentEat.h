#pragma once

#include "component/makeComponent/basicComponent/ComponentBase.h"
#include "engine/nodes/ClippingNode.h"

namespace game {

/// Lets the player eat its owner: every touch on it bites a hole. `start` moves the owner to the origin of a
/// clipping node, which takes its place in the tree. Touches are never claimed.
class ComponentEat : public ComponentBase {
public:
    /// Reported once until `reset`.
    Callback<> onFinished;
    Callback<void(const Touch&)> onBite;

    /// The food is eaten when less than this share of its rectangle is left.
    double getEatRate() const { return eatRate; }
    void setEatRate(double value) { eatRate = value; }
    /// The alpha from which a pixel counts as left. At the default of 0 the food never finishes.
    int getAlphaThreshold() const { return alphaThreshold; }
    void setAlphaThreshold(int value) { alphaThreshold = value; }
    bool getIsFinishEat() const { return isFinishEat; }

    void setEatShape(Sprite* shape);
    /// Once given several shapes, every bite takes one of the list at random.
    void setEatShapeVec(const std::vector<Sprite*>& shapes);

    void start() override;
    /// Makes the food whole and edible again.
    void reset();
    /// Takes whatever is left, without reporting.
    void biteOffRest();
    /// The share that is left of a rectangle of the owner's size, centred on its position; 0 when that is empty.
    double checkEatFinshed();

    void addTouchEventListener();
    void removeTouchEventListener();

protected:
    void onRemove() override { removeTouchEventListener(); }

private:
    bool onTouchBegan(const Touch& touch);
    void bite(Vec2 worldPoint);
    Sprite* chooseShape() const;

    double eatRate = 0.005;
    int alphaThreshold = 0;
    bool isFinishEat = false;
    Ref<TouchListener> touchListener;
    Weak<ClippingNode> clipper;
    Ref<Node> biteStencil;
    Ref<Sprite> eatShape;
    std::vector<Ref<Sprite>> eatShapes;
    bool useShapeList = false;
};

} // namespace game

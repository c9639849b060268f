/*
 * Eats holes into a food node by adding copies of a bite shape to the stencil of an inverted
 * clipping node. `start` puts that node in the food's place and listens for touches. Each touch
 * within the food's box reports `onBite`, adds a hole and measures what is left on a small
 * rendering. The first time the share drops below `eatRate`, `onFinished` is called; `reset`
 * empties the stencil and allows another report.
 */
#include "component/makeComponent/basicComponent/ComponentEat.h"

#include "depends/Random.h"
#include "engine/nodes/RenderTexture.h"

#include <algorithm>

namespace game {
namespace {

constexpr double measuringScale = 0.1;

} // namespace

void ComponentEat::setEatShape(Sprite* shape)
{
    if (expect(shape != nullptr, "* ComponentEat: 形状遮罩不能为空！ *"))
        eatShape = shape;
}

void ComponentEat::setEatShapeVec(const std::vector<Sprite*>& shapes)
{
    eatShapes.assign(shapes.begin(), shapes.end());
    // The switch stays on: a later list of one shape is still used. If the first list has just one
    // shape, `eatShape` remains in use.
    useShapeList = useShapeList || shapes.size() > 1;
}

void ComponentEat::start()
{
    Node* const food = getOwner();
    if (!expect(food != nullptr, "* ComponentEat: 请将组件添加到一个节点上! *") ||
        !expect(food->getParent() != nullptr, "* ComponentEat: 请先将吃的精灵添加到视图上! *") || clipper)
        return;
    biteStencil = create<Node>();
    // The clipper has to take over position and z order before the food is detached and moved to
    // the origin; that way the food still appears where it was.
    clipper = food->getParent()->add<ClippingNode>(food->getPosition(), food->getZOrder(), biteStencil.get());
    clipper->setInverted(true);
    clipper->setAlphaThreshold(0.01);
    food->removeFromParent();
    food->setPosition({0, 0});
    clipper->addChild(food);
    addTouchEventListener();
}

void ComponentEat::reset()
{
    if (!clipper || !getOwner())
        return;
    biteStencil->removeAllChildren();
    clipper->removeAllChildren();
    clipper->addChild(getOwner());
    setEnabled(true);
    isFinishEat = false;
}

void ComponentEat::biteOffRest()
{
    constexpr double overAnyFood = 100;
    // Sits at the clipper's origin, where the food is. A shape 50 points wide covers 5000.
    if (const Sprite* shape = clipper ? chooseShape() : nullptr)
        biteStencil->add<Sprite>({}, 0, shape->getTexture())->setScale(overAnyFood);
}

double ComponentEat::checkEatFinshed()
{
    if (!clipper || !getOwner())
        return 0;
    const Size size = getOwner()->getContentSize() * measuringScale;
    auto* miniature = create<RenderTexture>(size);
    // The inverse cancels the clipper's own place in its parent, so that its origin lands in the
    // middle of the miniature. Food of 400 by 300 points is measured at 40 by 30.
    miniature->paint(clipper, Transform::of(size.middle(), 0, {measuringScale, measuringScale}) *
                                  clipper->getTransformToParent().inverse());
    const Image image = miniature->readImage();
    const auto left =
        std::ranges::count_if(image.getPixels(), [this](Color pixel) { return pixel.a >= alphaThreshold; });
    // Of 1200 pixels, 6 left give 0.005, which is not yet below the default `eatRate`; 5 left give
    // about 0.0042 and finish the food.
    const double ratio = image.isEmpty() ? 0 : static_cast<double>(left) / (image.getWidth() * image.getHeight());
    logDebug("%f", ratio);
    return ratio;
}

void ComponentEat::addTouchEventListener()
{
    if (touchListener || !getOwner())
        return;
    touchListener = create<TouchListener>();
    touchListener->onBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
    touchListener->attachTo(getOwner());
}

void ComponentEat::removeTouchEventListener()
{
    if (touchListener)
        std::exchange(touchListener, nullptr)->detach();
}

bool ComponentEat::onTouchBegan(const Touch& touch)
{
    if (isEnabled() && clipper && getOwner()->boxContains(touch.location)) {
        // Called before the hole is cut, so a handler that changes the shape still affects this
        // bite.
        onBite(touch);
        bite(touch.location);
    }
    return false;
}

void ComponentEat::bite(Vec2 worldPoint)
{
    const Sprite* shape = chooseShape();
    if (!expect(shape != nullptr, "* ComponentEat: 形状遮罩不能为空! *") || !clipper || !getOwner())
        return;
    // Only the texture is taken from the shape; a scale or rotation set on that sprite does not
    // affect the hole.
    biteStencil->add<Sprite>(clipper->toLocal(worldPoint), 0, shape->getTexture());
    // The flag is set before the callback runs, so a handler may call `reset`.
    if (checkEatFinshed() < eatRate && !std::exchange(isFinishEat, true))
        onFinished();
}

Sprite* ComponentEat::chooseShape() const
{
    // An empty list falls back to the single shape, which may be null; callers check for that.
    return useShapeList && !eatShapes.empty() ? randomOf(eatShapes) : eatShape;
}

} // namespace game

/*
 * Checks the component that stacks layers of liquid behind a mask. A layer is appended with the
 * height it is to add, rises from below the mask, and calls back when it rests on the one before.
 * The tests find the borders between layers by their colours, a few pixels to either side.
 */
#include "component/makeComponent/basicComponent/ComponentMultiLayer.h"
#include "tests/support/StageTest.h"

namespace game {
namespace {

/// A mask of 100 by 300 whose bottom edge is at y 170.
class ComponentMultiLayerTest : public StageTest {
protected:
    static constexpr Color red{255, 0, 0}, blue{0, 0, 255};

    ComponentMultiLayerTest() { stack->setPosition({480, 320}); }

    Sprite* layer(Color color)
    {
        // Twice as wide as the mask, so the sides must be cut off.
        auto* sprite = create<Sprite>(makePicture("layer.png", {200, 300}));
        sprite->setColor(color);
        return sprite;
    }

    ComponentMultiLayer* stack =
        stage()->attach<ComponentMultiLayer>(create<Sprite>(makePicture("mask.png", {100, 300})));
    int risen = 0;
    const Callback<> count = [this] { ++risen; };
};

TEST_F(ComponentMultiLayerTest, LayersRiseOneAtATimeAndRestOnEachOther)
{
    Sprite* first = layer(red);
    stack->appendLayer(first, 0, 100, count);
    // As high as the mask and 300 lower, so the layer starts entirely out of sight.
    EXPECT_EQ(first->getPosition(), Vec2(0, -300));
    wait(1.9);
    // Appended while the first layer is still rising, and therefore refused: it adds no height and
    // never calls back.
    stack->appendLayer(layer(blue), 5, 80, count);
    EXPECT_EQ(risen, 0);
    wait(0.2);

    stack->appendLayer(layer(blue), -1, 50, count);
    wait(3);
    EXPECT_EQ(risen, 2);
    // The first layer reaches 170 + 100 = 270 and the next one 270 + 50 = 320. The places checked
    // lie 2 to either side of these borders.
    EXPECT_THAT(pixelAt({480, 268}), isNear(red));
    EXPECT_THAT(pixelAt({480, 272}), isNear(blue));
    EXPECT_THAT(pixelAt({480, 318}), isNear(blue));
    for (const Vec2 outside : {Vec2(480, 322), Vec2(480, 168), Vec2(535, 200)})
        EXPECT_EQ(pixelAt(outside), pixelAt({5, 5}));
}

TEST_F(ComponentMultiLayerTest, WithoutAnimationAScaledLayerIsPlacedAtOnceEvenWhenTooShort)
{
    stack->setEnableAnimation(false);
    Sprite* flipped = layer(red);
    // A negative scale flips the picture but its height still counts as positive: 300 * 0.2 = 60.
    flipped->setScale(1, -0.2);
    stack->appendLayer(flipped, 0, 100, count, {10, 5});
    // The top belongs 100 above the mask's bottom, at -150 + 100 = -50. Half of the height of 60
    // puts the middle at -80, and the offset of 5 makes it -75. A layer of 60 cannot fill 100,
    // hence the fault.
    EXPECT_THAT(flipped->getPosition(), isNear(Vec2(10, -75)));
    EXPECT_EQ(risen, 1);
    EXPECT_THAT(takeFaults(), Contains(HasSubstr("* ComponentMultiLayer: 设置高度大于了精灵高度 *")));
}

TEST_F(ComponentMultiLayerTest, TheLayersGoWithTheComponent)
{
    stack->appendLayer(layer(red), 0, 100, count);
    wait(1);
    // The layer is still rising here. It leaves the stage with the component, and its callback is
    // never called.
    stage()->removeComponent(stack);
    wait(2);
    EXPECT_THAT(stage()->getChildren(), IsEmpty());
    EXPECT_EQ(risen, 0);
}

TEST_F(ComponentMultiLayerTest, NothingIsStackedWithoutAMaskOrAnOwner)
{
    for (auto* broken : {stage()->attach<ComponentMultiLayer>(nullptr), create<ComponentMultiLayer>(layer(red))}) {
        // Without animation a layer that was accepted would call back at once, so the count can be
        // checked without waiting.
        broken->setEnableAnimation(false);
        broken->appendLayer(layer(red), 0, 10, count);
    }
    EXPECT_EQ(risen, 0);
    EXPECT_THAT(takeFaults(), Contains(HasSubstr("* ComponentMultiLayer: 遮罩不能为空! *")));
}

} // namespace
} // namespace game

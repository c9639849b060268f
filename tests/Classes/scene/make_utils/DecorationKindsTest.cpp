/*
 * Shows a decoration layer's different kinds of item bar, picks items by tapping their icons, and
 * checks the result in pixels and in saved images. Opening the next bar ends the handling set up
 * by the previous one, which several tests rely on. The sizes are chosen so that edges can be
 * worked out: the item and shape pictures are 120 square and centred on the middle of a 960 by 640
 * view.
 */
#include "depends/layout/CMVisibleRect.h"
#include "scene/make_utils/DecorationBaseLayer.h"
#include "tests/support/StageTest.h"
#include "tools/autoplay/Sight.h"

namespace game {
namespace {

using autoplay::findShown;

constexpr Color red{255, 0, 0};
constexpr Color blue{0, 0, 255};

// Makes inherited members reachable, so that the tests can read the bar and the stickers directly.
struct OpenLayer : DecorationBaseLayer {
    using DecorationBaseLayer::barTogglePicture;
    using DecorationBaseLayer::itemBar;
    using DecorationBaseLayer::stickerDecorations;
};

/// Item 4 is red and item 5 is blue.
class DecorationKindsTest : public StageTest {
protected:
    DecorationKindsTest()
    {
        CMVisibleRect::setupVisibleRect(960, 640);
        makePicture("item4.png", {120, 120}, red);
        makePicture("item5.png", {120, 120}, blue);
        makePicture("shape.png", {120, 120});
        layer = stage()->add<OpenLayer>({}, 0);
        food = layer->add<Node>(middle, 5);
    }

    // The wait lets a bar finish sliding before its icon is looked up. A failed ASSERT_NE leaves
    // only this helper, and the calling test goes on.
    void tapOn(const std::string& picture)
    {
        wait(0.7);
        const Node* node = findShown(picture);
        ASSERT_NE(node, nullptr) << picture;
        tap(autoplay::getMiddleInWorld(*node));
    }

    void pick(int number) { tapOn(config.getIconPath(number)); }

    const Vec2 middle{480, 320};
    const _DecorationConfig config{"test", "", "", "res/dec/icon/color/%d.png", "item%d.png", 1, 10};
    OpenLayer* layer = nullptr;
    Node* food = nullptr;
};

TEST_F(DecorationKindsTest, MovableStickersAreSavedWithoutFramesUntilTheyAreDeleted)
{
    layer->showRotateAndZoomDecoration(config);
    pick(4);
    pick(5);
    tapOn("ui/btn_delete.png");
    // Deleting takes the sticker picked last, so the red item 4 is the one that remains.
    EXPECT_EQ(layer->stickerDecorations.size(), 1U);

    Image saved;
    const auto load = [&saved](RenderTexture*, const std::string& path) { saved = Image::load(path); };
    tap(middle);
    layer->saveEatSprite("whole.png", load);
    // There is no wait before this check, so the callback has to run before saveEatSprite returns.
    ASSERT_EQ(saved.getSize(), Size(960, 640));
    EXPECT_THAT(saved.at(480, 320), isNear(red));
    // The count equals the area of one sticker exactly; a frame, the bar or the background would
    // add pixels.
    EXPECT_EQ(std::ranges::count_if(saved.getPixels(), [](Color pixel) { return pixel.a > 0; }), 120 * 120);

    layer->saveEatSprite("part.png", {500, 300, 100, 50}, load);
    ASSERT_EQ(saved.getSize(), Size(100, 50));
    // The sticker covers x from 420 to 540. Column 30 of the cut-out is 530, inside it, and column
    // 50 is 550, outside.
    EXPECT_THAT(saved.at(30, 25), isNear(red));
    EXPECT_EQ(saved.at(50, 25).a, 0);
}

TEST_F(DecorationKindsTest, APatternReportsOnceWhenItHasBeenPaintedIn)
{
    int reports = 0;
    layer->showScribblePatternDecoration(
        config, food, [&reports] { ++reports; }, [](int) { return "shape.png"; }, true);
    pick(4);
    pick(5);
    EXPECT_FALSE(findShown("item4.png"));
    // Until it is painted in, the picked pattern is only a faint hint of itself, and the earlier
    // pick is gone.
    EXPECT_EQ(findShown("item5.png")->getOpacity(), 80);
    wait(1);
    EXPECT_EQ(reports, 0);

    // Six strokes at -55, -33, -11, 11, 33 and 55, each 116 long, sweep the 120 square closely
    // enough to count as painted.
    for (int y = -55; y <= 55; y += 22)
        drag(middle + Vec2(-58, y), middle + Vec2(58, y));
    wait(1);
    EXPECT_EQ(reports, 1);

    layer->setupDecorationWithConfig(config, {});
    // The next bar removes the hint and the scribbling component but keeps what has been painted.
    EXPECT_FALSE(food->getChildByName("placeHolder") || food->getComponent());
    EXPECT_THAT(pixelAt(middle), isNear(blue));
}

TEST_F(DecorationKindsTest, AReplacedPictureFollowsOneDragHoweverOftenItsBarIsShown)
{
    auto* sprite = layer->add<Sprite>(middle, 5, "shape.png");
    int picked = 0;
    for (int time = 0; time < 2; ++time)
        layer->showReplaceTextureDecoration(
            config, sprite, [&picked](Widget* item) { picked = item->getTag(); }, true);
    pick(5);
    drag(middle, middle + Vec2(200, 0));
    EXPECT_EQ(picked, 5);
    // The bar was shown twice, yet a drag of 200 moves the picture by 200; handling left over from
    // the first showing would move it further.
    EXPECT_THAT(pixelAt(middle + Vec2(200, 0)), isNear(blue));

    layer->showReplaceTextureDecoration(config, nullptr, {}, true);
    layer->showScribblePatternDecoration(config, nullptr, {}, {}, true);
    EXPECT_EQ(takeFaults().size(), 2U);
}

TEST_F(DecorationKindsTest, AStencilTakesCopiesOnlyFromAPickUntilTheNextBar)
{
    const Color empty = pixelAt(middle);
    layer->showClippingTextureDecoration(config, food, "shape.png");
    tap(middle);
    pick(4);
    tap(middle + Vec2(55, 0));
    // The stencil reaches 60 points from the middle, so 55 lies inside it and 65 outside.
    EXPECT_THAT(pixelAt(middle + Vec2(55, 0)), isNear(red));
    EXPECT_THAT(pixelAt(middle + Vec2(65, 0)), isNear(empty));

    layer->setupDecorationWithConfig(config, {});
    pick(5);
    tap(middle);
    // With the next bar the stencil is over: the pick and tap leave no blue, and the middle looks
    // as it did at the start.
    EXPECT_THAT(pixelAt(middle), isNear(empty));
}

TEST_F(DecorationKindsTest, OnlyABarWithAToggleSlidesAwayAtAPick)
{
    const auto heightAfterTwoPicks = [this] {
        layer->showRotateAndZoomDecoration(config);
        pick(5);
        pick(5);
        wait(0.5);
        return layer->itemBar->getPosition().y;
    };
    layer->setShowDecorationBarButton(true);
    EXPECT_NEAR(heightAfterTwoPicks(), 320, 0.01);
    layer->barTogglePicture = "shape.png";
    // Two picks slide the bar away once, from 320 to 160, and the second does not push it further.
    EXPECT_NEAR(heightAfterTwoPicks(), 160, 0.01);
    layer->hideOrShowButtonAction();
    // This call comes while the bar is still sliding back and is ignored; if both counted, the bar
    // would end at 160 again instead of 320.
    layer->hideOrShowButtonAction();
    wait(0.5);
    EXPECT_NEAR(layer->itemBar->getPosition().y, 320, 0.01);

    bool gone = false;
    layer->removeCycleScroll(true, [&gone] { gone = true; });
    wait(0.2);
    EXPECT_FALSE(gone);
    wait(0.2);
    // The bar is let go only when its slide is over, between 0.2 and 0.4 s after the call.
    EXPECT_TRUE(gone && !layer->itemBar);
}

} // namespace
} // namespace game

/*
 * Puts single finished foods and lunch boxes on a bare stage, eats, drinks or paints them, and
 * compares pixels, sounds and callback counts. What a node shows is set through foodOrder() before
 * the node is created. Drawings reach the nodes as files in the writable folder, so the tests
 * save, remove or fail to save these files and then create new nodes to see the effect.
 */
#include "engine/nodes/RenderTexture.h"
#include "scene/make_utils/nodes/food/FrenchFriesNode.h"
#include "scene/make_utils/nodes/food/JuiceBottleNode.h"
#include "scene/make_utils/nodes/food/LunchBoxNode.h"
#include "tests/Classes/scene/share/MealTest.h"

#include <cmath>

namespace game {
namespace {

constexpr Vec2 middle{568, 320};
constexpr Color red{255, 0, 0};
constexpr Color blue{0, 0, 255};

// Returns the number, 1 to 10, of the pot whose colour is nearest to the paint, by distance in
// red, green and blue. The map is sorted by distance, so its first entry wins; of two equally near
// pots the higher number is kept. Asking for the nearest pot allows for shading that an exact
// comparison would reject.
int mostSimilarPot(Color paint)
{
    std::map<double, int> byDifference;
    for (int number = 1; number <= 10; ++number) {
        const Color pot = Image::load(formatted("res/dec/icon/color/%d.png", number)).at(59, 62);
        byDifference[std::hypot(pot.r - paint.r, pot.g - paint.g, pot.b - paint.b)] = number;
    }
    return byDifference.begin()->second;
}

class FinishedFoodsTest : public MealTest {
protected:
    void paintAcross(double y)
    {
        down(middle + Vec2(-240, y));
        move(middle + Vec2(240, y), 0.3);
        up();
    }

    /// Stands a box on an otherwise empty stage.
    static LunchBoxNode* showBox(bool closed)
    {
        stage()->removeAllChildren();
        return stage()->add<LunchBoxNode>(middle, 0, closed);
    }
};

// Stickers 1 and 10 carry a drawing, while -1 and 11 do not. Red is saved for the fries and blue
// for the juice, so a node that read the other's file would show the wrong colour.
TEST_F(FinishedFoodsTest, OnlyFrameStickersCarryTheDrawingAndEachNodeKeepsItsOwn)
{
    savePicture("paint_fries.png", {394, 221}, red);
    savePicture("paint_juice.png", {394, 221}, blue);
    for (const int number : {-1, 11}) {
        foodOrder().setFriesFood({.stickerIndex = number});
        EXPECT_EQ(create<FrenchFriesNode>()->findByName("inSticker"), nullptr) << number;
    }

    foodOrder().setFriesFood({.stickerIndex = 10});
    foodOrder().setJuiceFood({.stickerIndex = 1});
    Node* onFries = stage()->add<FrenchFriesNode>({300, 320}, 0)->findByName("inSticker");
    Node* onJuice = stage()->add<JuiceBottleNode>({800, 320}, 0)->findByName("inSticker");
    ASSERT_TRUE(onFries && onJuice);
    EXPECT_EQ(pixelAt(autoplay::getMiddleInWorld(*onFries)), red);
    EXPECT_EQ(pixelAt(autoplay::getMiddleInWorld(*onJuice)), blue);

    LunchBoxManager::removePaint(LunchBoxManager::kPaintJuice);
    EXPECT_EQ(create<JuiceBottleNode>()->findByName("inSticker"), nullptr);
}

TEST_F(FinishedFoodsTest, FriesFinishWithoutTheirDipAndBothComeBack)
{
    auto* portion = stage()->add<FrenchFriesNode>(middle, 0);
    portion->resetEat();
    portion->updateSauce(2);
    portion->updateSauce(3);
    const Image whole = screenshot();
    int finished = 0;
    portion->enableEat({}, [&] { ++finished; });

    // Tapping the dip changes the picture but makes no eating sound.
    tapOn("res/dec/sauce/3.png");
    EXPECT_EQ(timesHeard("sound/sound1/eat.mp3"), 0);
    EXPECT_NE(screenshot().getPixels(), whole.getPixels());
    eatUp(fries);
    EXPECT_EQ(finished, 1);

    portion->resetEat();
    EXPECT_EQ(screenshot().getPixels(), whole.getPixels());
}

TEST_F(FinishedFoodsTest, TheBiteThatFinishesAFoodLeavesNoCrumbs)
{
    const Image empty = screenshot();
    bool finished = false;
    makeEdible(stage()->add<Sprite>(middle, 0, makePicture("biscuit.png", {200, 100})), "eating", {},
               [&] { finished = true; });
    // On a picture 200 wide these bites land 40, 100 and 160 from its left edge. The screenshot
    // follows without a wait, so crumbs from the last bite would still be in it.
    for (const double x : {-60, 0, 60})
        tap(middle + Vec2(x, 0));
    ASSERT_TRUE(finished);
    EXPECT_EQ(screenshot().getPixels(), empty.getPixels());
}

TEST_F(FinishedFoodsTest, JuiceSinksOnlyUnderAFingerAndARefillForgetsThePausedDrink)
{
    auto* juice = stage()->add<JuiceBottleNode>(middle, 0);
    juice->showLid(false);
    int started = 0;
    int finished = 0;
    juice->enableDrink([&] { ++started; }, [&] { ++finished; });

    down(middle);
    wait(3);
    EXPECT_TRUE(sounds().isLooping("sound/sound1/drink.mp3"));
    cancel();
    wait(5);
    EXPECT_FALSE(sounds().isLooping("sound/sound1/drink.mp3"));
    EXPECT_FALSE(isShown(cap));
    EXPECT_EQ(finished, 0);
    // The 3 seconds before the pause count and the 5 seconds without a finger do not: 3 + 2.3 =
    // 5.3 seconds of drinking empty the bottle. The start is reported once although the finger
    // went down twice.
    drinkFor(2.3);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(finished, 1);

    juice->resetDrink();
    EXPECT_THAT(placeOf(cap), isNear(middle));
    drinkFor(1);
    EXPECT_NEAR(juice->findByName("juice")->getPosition().y, -270, 2);
    // After the refill 1 + 4.1 seconds are needed again; a remembered earlier drink would have
    // ended sooner.
    drinkFor(4.1);
    EXPECT_EQ(finished, 2);
}

TEST_F(FinishedFoodsTest, EveryShapeOfLunchBoxCanBeEatenEmptyAgainAndAgain)
{
    for (int shape = 1; shape <= 15; ++shape) {
        // Shape 1 is tested without fruit, marked by -1; shape 3, for example, comes with
        // fruit3.png.
        const int fruit = shape == 1 ? -1 : shape;
        foodOrder().setCurLunchBox({.fruitIndex = fruit, .boxShape = shape});
        LunchBoxNode* box = showBox(false);
        int emptied = 0;
        box->eatenCallback = [&] { ++emptied; };
        box->enableEat();
        for (int round = 0; round < 2; ++round) {
            eatSandwich();
            eatUp(fries);
            if (fruit != -1)
                eatUp(formatted("res/dec/decoration_fruit/fruit%d.png", fruit));
            // The juice is left for last, so the box must not report itself empty before it is
            // drunk. The second round runs after resetEat() alone, without another enableEat().
            EXPECT_EQ(emptied, round) << "shape " << shape;
            drinkFor(5.1);
            EXPECT_EQ(emptied, round + 1) << "shape " << shape;
            box->resetEat();
        }
    }
}

TEST_F(FinishedFoodsTest, ThePaintedLidHasTheColourOfThePotAndOfTheOpenedBox)
{
    const Vec2 onTheRim{-90, -110};
    // Takes shapes 1, 4, 7, 10 and 13, each in ten colours. The stroke runs at the height of the
    // measured point, so it passes over it.
    for (int shape = 1; shape <= 15; shape += 3) {
        for (int color = 1; color <= 10; ++color) {
            SCOPED_TRACE(formatted("shape %d", shape));
            foodOrder().setCurLunchBox({.boxShape = shape, .colorIndex = color});
            showBox(false);
            EXPECT_EQ(mostSimilarPot(pixelAt(middle + onTheRim)), color);
            showBox(true)->updatePaint(color);
            paintAcross(onTheRim.y);
            EXPECT_EQ(mostSimilarPot(pixelAt(middle + onTheRim)), color);
        }
    }
}

TEST_F(FinishedFoodsTest, ANewColourCoversTheOldOneAndCostsNoMemory)
{
    const Vec2 onTheRim{-90, -110};
    LunchBoxNode* box = showBox(true);
    const auto paintInEveryColour = [&] {
        for (int color = 1; color <= 10; ++color) {
            box->updatePaint(color);
            paintAcross(onTheRim.y);
            EXPECT_EQ(mostSimilarPot(pixelAt(middle + onTheRim)), color);
        }
        return Texture::getLiveBytes();
    };
    // The first round may still create textures, so the memory is compared from its end and not
    // from the start.
    const auto afterOneRound = paintInEveryColour();
    EXPECT_EQ(paintInEveryColour(), afterOneRound);
}

TEST_F(FinishedFoodsTest, TheSavedLidShowsEveryCoatAndAFailedSaveNeverAnEarlierLid)
{
    LunchBoxNode* box = showBox(true);
    const Image plain = screenshot();
    box->updatePaint(2);
    paintAcross(120);
    box->updatePaint(7);
    paintAcross(-60);
    const Vec2 upper = middle + Vec2(-90, 150);
    const Vec2 lower = middle + Vec2(-90, -60);
    const Color first = pixelAt(upper);
    const Color second = pixelAt(lower);
    // The margins make sure that the two coats really differ before saving; otherwise a lid that
    // kept only one of them could pass.
    EXPECT_GT(first.r, first.b + 60);
    EXPECT_GT(second.b, second.r + 60);

    std::string path;
    const auto notePath = [&](RenderTexture*, const std::string& written) { path = written; };
    box->savePaint(notePath);
    EXPECT_EQ(path, files::getWritablePath() + "boxCover.png");
    showBox(true)->initBoxColored();
    EXPECT_THAT(pixelAt(upper), isNear(first));
    EXPECT_THAT(pixelAt(lower), isNear(second));

    // The earlier save left a good boxCover.png. When the new save fails, the callback gets an
    // empty path and the next box must look plain, so the old file must not be used again.
    const FullDisk full;
    showBox(true)->savePaint(notePath);
    EXPECT_EQ(path, "");
    showBox(true)->initBoxColored();
    EXPECT_EQ(screenshot().getPixels(), plain.getPixels());
}

} // namespace
} // namespace game

/*
 * Plays through the decoration of fries, juice and lunch box by tapping pictures found on the
 * screen. The helpers open a scene, pick a sticker from the bar, draw on the board that the frame
 * sticker opens and leave it again, in that order. EveryFoodTest repeats the shared path for the
 * three foods, and the other tests cover taps that come twice or at the wrong moment. Results are
 * read from pixels, sounds, log lines, saved files and the food order.
 */
#include "depends/adsloading/AdsLoadingScene.h"
#include "scene/decoration/BoxDecoraionScene.h"
#include "scene/decoration/FriesDecScene.h"
#include "scene/decoration/JuiceDecScene.h"
#include "scene/make_utils/nodes/food/Sticker.h"
#include "tests/Classes/scene/share/MealTest.h"

namespace game {
namespace {

constexpr const char* next = "ui/tap/next_btn.png";
constexpr const char* backButton = "ui/tap/back_btn.png";
constexpr const char* bar = "ui/dec/icon_bg.png";
constexpr const char* board = "ui/draw/bg.png";
constexpr const char* stickerTab = "ui/dec/icon/sticker_btn_d.png";
constexpr const char* stickerVoice = "sound/voice over1/choose sticker.mp3";
constexpr const char* chooseSound = "sound/sound1/choose.mp3";
// The sticker that holds a drawing: picking or tapping it opens the board, which a tap on sticker
// 15 does not do.
constexpr int frameSticker = 4;
constexpr Color red{255, 0, 0};

class DecorationTest : public MealTest {
protected:
    void tapAndSettle(const std::string& picture)
    {
        tapOn(picture);
        wait(1);
    }

    void openFries()
    {
        showScene(FriesDecScene::scene());
        tapOn("res/choose/chips/4.png");
        wait(2);
    }

    void openJuice()
    {
        showScene(JuiceDecScene::scene());
        wait(1);
    }

    void openClosedBox()
    {
        showScene(BoxDecoraionScene::scene());
        wait(1);
        tapAndSettle(next);
    }

    void pickSticker(int number)
    {
        const std::string icon = formatted("res/dec/icon/Stickers/%d.png", number);
        // The bar is pulled until the icon comes into view, with a pause for it to settle. The
        // limit of 20 keeps a missing icon from looping for ever.
        for (int pull = 0; pull < 20 && !isShown(icon); ++pull) {
            drag({60, 500}, {60, 200});
            wait(1);
        }
        tapOn(icon);
        wait(3.5);
    }

    /// A thick red stroke through the middle of the board.
    void drawInRed()
    {
        tapAndSettle("ui/draw/pencil3.png");
        // The drawing is 394 by 221 and starts at (64, 60) on the board, so its middle lies (197,
        // 110) further in.
        const Vec2 middle = autoplay::findShown(board)->toWorld({64 + 197, 60 + 110});
        for (const int y : {-16, -8, 0, 8, 16})
            drag(middle + Vec2(-100, y), middle + Vec2(100, y));
    }

    void leaveBoard(const std::string& button)
    {
        tapOn(button);
        ASSERT_TRUE(waitUntil([] { return !isShown(board); }));
        wait(4); // until the stars have cleared
    }

    Color colourInFrame() { return pixelAt(placeOf(Sticker::getPath(frameSticker))); }

    /// Two clicks with no frame between them.
    void clickTwiceAtOnce(Vec2 place)
    {
        // Nothing advances the game until frames(3), so the second click arrives before an update
        // can follow the first.
        for (const int finger : {0, 1})
            for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended})
                touch(phase, {{finger, place}});
        frames(3);
    }
};

struct Food {
    const char* name;
    void (DecorationTest::*open)();
    const char* drawingFile;
};

struct EveryFoodTest : DecorationTest, testing::WithParamInterface<Food> {
    static std::vector<Food> foods()
    {
        // The functions are named through EveryFoodTest because they are protected in
        // DecorationTest, where access is granted through the derived class alone. The first
        // strings become parts of test names, so they may hold nothing but letters, digits and
        // underscores.
        return {{"Fries", &EveryFoodTest::openFries, "paint_fries.png"},
                {"Juice", &EveryFoodTest::openJuice, "paint_juice.png"},
                {"LunchBox", &EveryFoodTest::openClosedBox, "paint_lunchbox.png"}};
    }

    // Runs before the test body, so a test starts with the board open and still blank.
    void SetUp() override
    {
        (this->*GetParam().open)();
        tapAndSettle(stickerTab);
        pickSticker(frameSticker);
    }

    static bool drawingIsSaved() { return files::exists(files::getWritablePath() + GetParam().drawingFile); }
};

INSTANTIATE_TEST_SUITE_P(Decoration, EveryFoodTest, testing::ValuesIn(EveryFoodTest::foods()),
                         [](const auto& food) { return food.param.name; });

TEST_P(EveryFoodTest, TheDrawingIsFoundAgainOnTheSharePageAndBackInTheDecoration)
{
    drawInRed();
    leaveBoard("ui/draw/OK_btn.png");
    EXPECT_THAT(colourInFrame(), isNear(red, 30));

    // A depth of 2 means that the share page was pushed once; a second push would make it 3.
    clickTwiceAtOnce(placeOf(next));
    EXPECT_EQ(director().scenes.getDepth(), 2);
    wait(12);
    EXPECT_THAT(colourInFrame(), isNear(red, 30));

    tapAndSettle(backButton);
    EXPECT_THAT(colourInFrame(), isNear(red, 30));
    EXPECT_EQ(timesHeard(stickerVoice), 1);

    // A new sticker takes the place of the frame, and the saved drawing is deleted with it.
    pickSticker(15);
    EXPECT_TRUE(isShown(Sticker::getPath(15)));
    EXPECT_FALSE(isShown(Sticker::getPath(frameSticker)) || drawingIsSaved());
    tapAndSettle(Sticker::getPath(15));
    EXPECT_FALSE(isShown(board));
    tapAndSettle(next);
    EXPECT_EQ(director().scenes.getDepth(), 2);
}

TEST_P(EveryFoodTest, WithAFullDiskTheBoardClosesAndTheGameGoesOn)
{
    drawInRed();
    // Created after the drawing but before the save. It needs a name, since a temporary would be
    // gone before the board is left.
    const FullDisk full;
    leaveBoard("ui/draw/OK_btn.png");
    EXPECT_EQ(timesLogged(GetParam().drawingFile), 1);
    EXPECT_THAT(colourInFrame(), isNear(colors::white, 10));
    tapAndSettle(next);
    EXPECT_EQ(director().scenes.getDepth(), 2);
}

TEST_F(DecorationTest, TheBoardShieldsTheSceneTakesOneAnswerAndOpensOnceAtEveryTap)
{
    openJuice();
    tapAndSettle(stickerTab);
    pickSticker(frameSticker);
    tapOn("res/dec/icon/Stickers/5.png");
    tapOn(next);
    // The one sound belongs to pickSticker(); the taps on the other icon and on next, made while
    // the board is open, add nothing.
    EXPECT_EQ(timesHeard(chooseSound), 1);
    EXPECT_EQ(director().scenes.getDepth(), 1);

    drawInRed();
    // Two answers are tapped in a row. Closing came first, so the OK after it must not save.
    tapOn("ui/draw/close_btn.png");
    leaveBoard("ui/draw/OK_btn.png");
    const std::string saved = files::getWritablePath() + "paint_juice.png";
    EXPECT_FALSE(files::exists(saved));

    // If the double click opened two boards, one would stay and the wait in leaveBoard() would
    // fail.
    clickTwiceAtOnce(placeOf(Sticker::getPath(frameSticker)));
    wait(2.5);
    drawInRed();
    tapAndSettle("ui/draw/delete_btn.png");
    leaveBoard("ui/draw/OK_btn.png");
    const Image drawing = Image::load(saved);
    EXPECT_EQ(drawing.getSize(), Size(394, 221));
    EXPECT_EQ(drawing.at(197, 110).a, 0);
}

TEST_F(DecorationTest, NothingTakesTouchesWhileAnItemFlies)
{
    openFries();
    const Vec2 nextPlace = placeOf(next);
    // Finger 1 presses next before the box flies and lets go during the flight, which must not
    // count as a tap.
    down(nextPlace, 1);
    tapOn("res/dec/icon/box/4.png");
    up(1);
    tapOn("res/dec/icon/box/5.png");
    tapOn(stickerTab);
    wait(1);
    EXPECT_EQ(foodOrder().getFriesFood().boxIndex, 4);
    EXPECT_TRUE(isShown("res/dec/box/4.png") && isShown(stickerTab));

    tapAndSettle("ui/dec/icon/sauce_btn_d.png");
    tapAndSettle("res/dec/icon/sauce/4.png");
    tapAndSettle("res/dec/icon/sauce/5.png");
    EXPECT_FALSE(isShown("res/dec/sauce/4.png"));
    tapAndSettle(next);
    wait(2);
    EXPECT_TRUE(isShown("res/dec/box/4.png") && isShown("res/dec/sauce/5.png"));
    EXPECT_TRUE(foodOrder().getFoodStatus().friesDone);
    EXPECT_EQ(foodOrder().getFoodStatus().currentFood, LunchBoxManager::kFinishedFries);
}

TEST_F(DecorationTest, TheBarIsDeafUnderTheStepMapAndUnderTheBackKeysQuestion)
{
    const std::string icon = "res/dec/icon/box/4.png";
    showScene(FriesDecScene::scene());
    wait(1);
    tapOn(icon);
    tapOn(next);
    tapOn("res/choose/chips/4.png");
    wait(2);

    AdsLoadingScene::s_enableBackClick = true;
    back();
    wait(1);
    tapOn(icon);
    tapAndSettle("ui/popup/no_btn.png");
    EXPECT_EQ(timesHeard(chooseSound), 0);
    // The same tap now works, which shows that the silence before came from the map and the
    // question, not from a missed icon.
    tapOn(icon);
    EXPECT_EQ(timesHeard(chooseSound), 1);
}

TEST_F(DecorationTest, ADoubleTapOnNextDoesNotSkipPaintingTheLid)
{
    showScene(BoxDecoraionScene::scene());
    wait(1);
    tapAndSettle("dec/icon/lunchbox/4.png");
    const Vec2 nextPlace = placeOf(next);
    tap(nextPlace);
    wait(0.1);
    // The second tap lands 5 units off, as with a real finger. If it counted, the bar with the
    // lid's colours would be skipped.
    tap(nextPlace + Vec2(5, 5));
    wait(1);
    ASSERT_TRUE(isShown(bar));

    const std::string lid = "res/dec/lunchbox/box2/box2_1_close.png";
    const Vec2 spot = placeOf(lid) + Vec2(0, -80);
    const Color plain = pixelAt(spot);
    tapAndSettle("res/dec/icon/color/5.png");
    drag(spot - Vec2(40, 0), spot + Vec2(40, 0));
    EXPECT_THAT(pixelAt(spot), Not(isNear(plain, 30)));
    EXPECT_EQ(foodOrder().getCurLunchBox().colorIndex, 5);
    EXPECT_FALSE(isShown("ui/tips/finger.png"));
}

} // namespace
} // namespace game

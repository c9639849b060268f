/*
 * Runs the test menu, the flower rain and the opening scene on a 960 by 640 stage. The tests
 * advance time with wait() and frames() and read the results from the node tree, the scene stack
 * and the pixels. lastChildOf() reaches layers that the scenes create themselves.
 */
#include "depends/layout/CMVisibleRect.h"
#include "scene/extras/DefaultScene.h"
#include "scene/extras/FlowerAnimationLayer.h"
#include "scene/extras/MainMenu.h"
#include "scene/home/HomeScene.h"
#include "scene/sandwich/SandwichMakeScene.h"
#include "tests/support/StageTest.h"

namespace game {
namespace {

class ExtrasTest : public StageTest {
protected:
    ExtrasTest() { CMVisibleRect::setupVisibleRect(960, 640); }

    // Gives null when the last child has another type, so a check of the result also checks the
    // type. The parent must have a child, as back() of an empty list is undefined.
    template <class T = Node>
    static T* lastChildOf(const Node* parent)
    {
        return dynamic_cast<T*>(parent->getChildren().back().get());
    }
};

TEST_F(ExtrasTest, TheTestMenuPushesTheSceneOfTheTappedEntryAndCanQuit)
{
    std::vector<int> opened;
    // The capture copies the old createScene before the assignment replaces it, so the wrapper
    // calls the original and not itself. The three entries open the same type of scene, hence the
    // record of indexes.
    for (int index = 0; index < 3; ++index)
        g_Layers[index].createScene = [&opened, index, createScene = g_Layers[index].createScene] {
            opened.push_back(index);
            return createScene();
        };
    showScene(MainMenu::createScene());
    saveScreenshot("test_menu");
    for (const int y : {220, 420, 320}) {
        tap({480, y});
        EXPECT_EQ(director().scenes.getDepth(), 2);
        EXPECT_TRUE(lastChildOf<SandwichMakeScene>(stage()));
        director().scenes.pop();
        frames(2);
    }
    EXPECT_THAT(opened, ElementsAre(2, 0, 1));

    tap({592, 50});
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(ExtrasTest, FlowersRainInRowsAndBlockTouchesUntilTheirTimeIsUp)
{
    int touches = 0;
    int calls = 0;
    auto* meadow = stage()->add<Sprite>({480, 320}, 0, "ui/choose/bg.png");
    meadow->listen<TouchListener>()->onBegan = [&](const Touch&) { return ++touches > 0; };
    const Image bare = screenshot();
    FlowerAnimationLayer::show([&] { ++calls; }, stage(), 3);
    const auto flowers = [] { return lastChildOf(stage())->getChildren().size() - 1; };

    wait(0.1);
    EXPECT_EQ(flowers(), 8);
    wait(0.6);
    EXPECT_EQ(flowers(), 16);
    wait(1.5);
    // Four rows of 8 make 32, less the 8 that have landed.
    EXPECT_EQ(flowers(), 24) << "four rows have dropped and the first has landed";
    tap({480, 320});
    EXPECT_EQ(touches + calls, 0);
    EXPECT_FALSE(screenshot().getPixels() == bare.getPixels());
    saveScreenshot("flower_rain");

    wait(5);
    tap({480, 320});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(touches, 1);
    EXPECT_TRUE(screenshot().getPixels() == bare.getPixels());
}

TEST_F(ExtrasTest, TheDefaultSceneGivesWayToTheHomeScreen)
{
    showScene(DefaultScene::scene());
    wait(1.4);
    EXPECT_TRUE(lastChildOf<DefaultScene>(stage()));
    wait(0.2);
    EXPECT_TRUE(dynamic_cast<HomeScene*>(stage()->getChildren().front().get()));
}

TEST_F(ExtrasTest, ASheetPlaysRowByRowAndLeadsOnThroughTheStudiosSheets)
{
    // Two rows of three 10 by 10 cells with a red of their own: the cell at (10, 10) gets 40 * (1
    // * 3 + 1) = 160.
    Image sheet(30, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            sheet.at(x, y) = {static_cast<std::uint8_t>(40 * (y / 10 * 3 + x / 10)), 0, 0};
    showScene(DefaultScene::scene());
    auto* layer = lastChildOf<DefaultScene>(stage());
    // The scene's own sequence has to stop first, or it would run beside the sheet played here.
    layer->stopAllActions();
    layer->playAnim(2, 3, 5, {20, 20}, makePicture("sheet.png", sheet), 0, 0.2);
    wait(0.1);
    // The samples fall in the middle of the 0.2 second frames. Five frames are asked for, so the
    // sixth cell, 200, does not appear and 160 is still there at 1.1 seconds.
    for (const int red : {0, 40, 80, 120, 160, 160}) {
        EXPECT_NEAR(pixelAt({20, 20}).r, red, 2);
        wait(0.2);
    }
    EXPECT_EQ(lastChildOf(layer)->getPicturePath(), "default/right1.png");
    wait(2.25);
    EXPECT_EQ(lastChildOf(layer)->getPicturePath(), "default/right2.png");
    saveScreenshot("default_scene");
    wait(0.2);
    EXPECT_TRUE(dynamic_cast<HomeScene*>(stage()->getChildren().front().get()));
}

} // namespace
} // namespace game

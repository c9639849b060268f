/*
 * Tests the sandwich from its fillings to the eaten piece, along with the cutting of a filling and
 * the texture action. A whole sandwich receives fillings, is saved as a picture, then gets its
 * cover, sticks and cuts; a piece is a separate node that shows the saved picture. The two are
 * linked by that saved result, so several tests build a whole one, save it and compare screenshots
 * of a fresh piece. Points on the sandwich are given relative to the bread's place on stage.
 */
#include "scene/make_utils/nodes/food/SandwichNode.h"
#include "depends/actions/SpriteTextureRectTo.h"
#include "engine/storage/Files.h"
#include "scene/make_utils/nodes/food/ChoppedFoodNode.h"
#include "tests/Classes/scene/sandwich/SandwichTest.h"

#include <filesystem>

namespace game {
namespace {

class SandwichNodeTest : public SandwichTest {
protected:
    static constexpr Vec2 bread{480, 200};

    static SandwichNode* addSandwich(SandwichNode::SandwichType type)
    {
        // The node's origin is shifted by its own middle, so that the bread lands at the given
        // stage point and offsets can be written relative to it.
        return stage()->add<SandwichNode>(bread - SandwichNode::middle, 0, type);
    }

    SandwichNode* addSandwichWith(const std::string& filling)
    {
        SandwichNode* sandwich = addSandwich(SandwichNode::kSandwichTypeWhole);
        sandwich->addFoodAnimation({1, 5, filling, {}}, counting(fillingsAdded));
        // Returns just before the filling reports that it is done: the first test still counts 0
        // here and 1 after another 0.2 s.
        wait(2.3);
        return sandwich;
    }

    /// A new piece, alone on stage.
    Image pictureOfPiece()
    {
        // Clearing the stage destroys sandwiches made earlier, so pointers to them must not be
        // used after this call.
        stage()->removeAllChildren();
        addSandwich(SandwichNode::kSandwichTypePiece);
        return screenshot();
    }

    void dropStick(SandwichNode* sandwich, int number, Vec2 point)
    {
        // Three separate counters tell a stick that found a slot from one that was pressed in and
        // from the one that completed the set.
        sandwich->showStick(number, bread + point, counting(placed), counting(pressedSome), counting(pressedAll));
    }

    void pressStick(int number)
    {
        swipe(placeOf(formatted("stick%d.png", number)), downwards);
        wait(0.4);
    }

    int fillingsAdded = 0;
    int placed = 0;
    int pressedSome = 0;
    int pressedAll = 0;
};

TEST_F(SandwichNodeTest, OnlyTheNearServingsAreSaved)
{
    SandwichNode* sandwich = addSandwichWith("lettuce");
    EXPECT_EQ(fillingsAdded, 0);
    wait(0.2);
    EXPECT_EQ(fillingsAdded, 1);

    Image saved;
    sandwich->saveFoodNode([&saved](RenderTexture*, const std::string& path) { saved = Image::load(path); });
    ASSERT_EQ(saved.getSize(), Size(1130, 764));
    std::vector<bool> inPicture;
    for (const Node* leaf : findPicture("lettuce0.png")->getParent()->getChildren()) {
        // Leaf positions are relative to their parent, which sits at (544, 367) in the saved
        // picture. Image rows count from the top, hence 764 minus y.
        const Vec2 pixel = Vec2(544, 367) + leaf->getPosition();
        inPicture.push_back(saved.at(static_cast<int>(pixel.x), 764 - static_cast<int>(pixel.y)).a > 0);
        // Leaves left out of the picture must still be visible on stage after the save.
        EXPECT_TRUE(leaf->isVisible());
    }
    EXPECT_THAT(inPicture, ElementsAre(false, false, true, true));
}

TEST_F(SandwichNodeTest, AfterAFailedSaveThePieceShowsNoEarlierFillings)
{
    const Image plain = pictureOfPiece();
    addSandwichWith("tomato")->saveFoodNode();
    // Proves first that a saved filling does show on a piece; without this the final comparison
    // could pass for the wrong reason.
    EXPECT_FALSE(pictureOfPiece().getPixels() == plain.getPixels());

    // The folder is away during the save, so the earlier picture can be neither replaced nor removed.
    SandwichNode* second = addSandwichWith("cheese");
    // If the writable path ends in a separator, parent_path only drops that separator and still
    // names the folder itself.
    const auto folder = std::filesystem::path(files::getWritablePath()).parent_path();
    std::filesystem::rename(folder, folder.string() + "-away");
    // A plain file takes the folder's name, so the folder cannot simply be created again during
    // the save.
    ASSERT_TRUE(files::write(folder, "no folder"));
    second->saveFoodNode([](RenderTexture*, const std::string&) { ADD_FAILURE() << "reported as saved"; });
    std::filesystem::remove(folder);
    // The earlier tomato picture is back on disk now. The piece must come out plain all the same,
    // so the existence of a file is not enough to show it.
    std::filesystem::rename(folder.string() + "-away", folder);

    EXPECT_GT(timesLogged("sandwich_foodNode.png"), 0);
    EXPECT_TRUE(pictureOfPiece().getPixels() == plain.getPixels());
}

TEST_F(SandwichNodeTest, WithoutFillingsTheSlicesCloseUpWholeAndAsAPiece)
{
    const auto gapBetween = [](const char* slices) {
        const Node* top = findPicture(slices);
        return top->getPosition().y - top->getParent()->getChildren().front()->getPosition().y;
    };
    // The filled round comes first on purpose: the empty one then has to replace a saved picture
    // that still contains ham.
    for (const bool filled : {true, false}) {
        stage()->removeAllChildren();
        SandwichNode* sandwich = filled ? addSandwichWith("ham") : addSandwich(SandwichNode::kSandwichTypeWhole);
        sandwich->saveFoodNode();
        sandwich->showCover({});
        wait(0.7);
        swipe(placeOf("bread/whole"), downwards);
        wait(0.6);
        // The top slice ends at the same place in both rounds. With the gap down from 120 to 78,
        // it is the lower slice that must sit 42 higher.
        EXPECT_THAT(placeOf("bread/whole"), isNear(bread + Vec2(0, 120))) << "where the sticks go";
        EXPECT_NEAR(gapBetween("bread/whole"), filled ? 120 : 78, 0.01);
        pictureOfPiece();
        EXPECT_NEAR(gapBetween("bread/piece"), filled ? 120 : 78, 0.01);
    }
}

TEST_F(SandwichNodeTest, SticksFillTheSlotsOneAtATimeAndTheNearOneIsOrdered)
{
    // Both slots accept this point. The first stick dropped here takes the near one, and the
    // second, once that is filled, the far one.
    constexpr Vec2 inNearAndFarSlot{0, 158};
    SandwichNode* sandwich = addSandwich(SandwichNode::kSandwichTypeWhole);
    sandwich->showStickShadow();
    dropStick(sandwich, 7, inNearAndFarSlot);
    // Refused although its slot is free, because stick 7 has not been pressed in yet.
    dropStick(sandwich, 9, {140, 100});
    EXPECT_EQ(placed, 1);
    pressStick(7);
    // Pressing hides the lowest 95 of the stick's 260, leaving 165 in view.
    EXPECT_THAT(findPicture("stick7")->getContentSize(), isNear(Size(110, 260 - 95)));

    // This point belongs to no slot, so the stick must not count as placed.
    dropStick(sandwich, 9, {0, 0});
    EXPECT_EQ(placed, 1);
    for (int number = 2; const Vec2 point : {inNearAndFarSlot, {140, 100}, {-150, 100}}) {
        dropStick(sandwich, number, point);
        pressStick(number++);
    }
    // The first three presses report to one callback and the fourth only to the other.
    EXPECT_EQ(pressedSome, 3);
    EXPECT_EQ(pressedAll, 1);
    // Stick 7 stands in the near slot, so its number is ordered, not that of the last stick.
    EXPECT_EQ(foodOrder().getSandwichFood().stickIndex, 7);
}

TEST_F(SandwichNodeTest, EachCutNeedsItsOwnSwipeEvenWhileTheKnifeFliesIn)
{
    int cutsDone = 0;
    SandwichNode* sandwich = addSandwich(SandwichNode::kSandwichTypeWhole);
    sandwich->showStickShadow();
    // The first point names its type so that the list's element type can be deduced; bare braces
    // alone would not compile.
    for (int number = 1; const Vec2 point : {Vec2(0, 50), {0, 200}, {140, 100}, {-150, 100}}) {
        dropStick(sandwich, number, point);
        pressStick(number++);
    }
    sandwich->setCutCallback(counting(cutsDone));
    sandwich->showCutNode(0);
    wait(0.3);
    // The knife is still on its way here. This swipe and the next downward one must not finish the
    // cutting between them.
    swipe(placeOf("4/knife.png"), downwards);
    wait(2.2);
    swipe(placeOf("4/knife.png"), downwards);
    wait(2);
    EXPECT_EQ(cutsDone, 0);
    swipe(placeOf("4/knife.png"), {60, -60});
    // A repeated diagonal swipe must not report the finished cutting a second time.
    swipe(placeOf("4/knife.png"), {60, -60});
    wait(2);
    EXPECT_EQ(cutsDone, 1);
    EXPECT_EQ(countPictures("5/stick"), 4);
}

TEST_F(SandwichNodeTest, TheKnifeFliesInBeneathTheCoverHalf)
{
    const auto knifeIsBeneathCover = [] {
        const Node* knife = findPicture("4/knife.png");
        const auto& layer = knife->getParent()->getChildren();
        const auto cover = std::ranges::find_if(
            layer, [](const Node* node) { return node->getPicturePath().find("partCover") != std::string::npos; });
        // The children's order stands for the drawing order. The end check matters because any
        // knife would come before the end if the cover were missing.
        return cover != layer.end() && std::ranges::find(layer, knife) < cover;
    };
    SandwichNode* sandwich = addSandwich(SandwichNode::kSandwichTypeWhole);
    sandwich->showStickShadow();
    for (int number = 1; const Vec2 point : {Vec2(0, 50), {0, 200}, {140, 100}, {-150, 100}}) {
        dropStick(sandwich, number, point);
        pressStick(number++);
    }
    sandwich->showCutNode(0);
    wait(0.3);
    EXPECT_TRUE(knifeIsBeneathCover());
    wait(0.5);
    swipe(placeOf("4/knife.png"), downwards);
    wait(1.8);
    EXPECT_TRUE(knifeIsBeneathCover());
    EXPECT_EQ(countPictures("4/knife.png"), 1);
}

TEST_F(SandwichNodeTest, ThePieceIsEatenUpAndServedAgain)
{
    int bites = 0;
    int meals = 0;
    addSandwichWith("ham")->saveFoodNode();
    const Image whole = pictureOfPiece();
    auto* piece = static_cast<SandwichNode*>(stage()->getChildren().back().get());
    piece->enableEat([&bites](const Touch&) { ++bites; }, counting(meals));
    // Five rows of five taps cover the piece. Some may miss, so the number of bites is compared
    // with the sounds, not with 25.
    for (int y = 130; y < 480; y += 80)
        for (int x = 310; x < 700; x += 80)
            tap({x, y});
    EXPECT_EQ(meals, 1);
    EXPECT_EQ(timesHeard("sound/sound1/eat.mp3"), bites);
    EXPECT_FALSE(screenshot().getPixels() == whole.getPixels());
    piece->resetEat();
    EXPECT_TRUE(screenshot().getPixels() == whole.getPixels());
}

TEST_F(SandwichNodeTest, TextureRectangleActionsAddUp)
{
    auto* stick = stage()->add<Sprite>(middle, 0, makePicture("stick.png", {100, 200}));
    stick->run(create<SpriteTextureRectTo>(0.4, Rect(0, 0, 100, 120)));
    wait(0.2);
    EXPECT_NEAR(stick->getContentSize().height, 160, 4);
    // Halfway through, the height is about 160 and another change trims 10 from the left. The
    // action must go on to height 120 without undoing that trim, so it has to add its own changes
    // and not write whole rectangles.
    stick->setTextureRect({10, 0, 90, stick->getContentSize().height});
    wait(0.3);
    EXPECT_THAT(stick->getTextureRect(), isNear(Rect(10, 0, 90, 120)));
}

TEST_F(SandwichTest, AFillingCutIntoFewerPiecesStillShowsAllItsPictures)
{
    auto* food = stage()->add<ChoppedFoodNode>({480, 320}, 0, "res/Sandwich/4/tomato", 3, 5);
    // Three pieces but five pictures: the pictures beyond the number of pieces must be created
    // too.
    EXPECT_EQ(countPictures("4/tomato"), 5);
    EXPECT_EQ(food->getChildren().back()->getPicturePath(), "res/Sandwich/4/tomato1.png");
    int cuts = 0;
    food->chopOff(0, {0, 39}, 210, counting(cuts));
    tap(placeOf("2/knife.png"));
    wait(0.8);
    EXPECT_EQ(cuts, 1);
    EXPECT_THAT(findPicture("tomato1.png")->getPosition(), isNear(Vec2(40, 0)));
    EXPECT_THAT(findPicture("tomato5.png")->getPosition(), isNear(Vec2(0, 0)));
}

} // namespace
} // namespace game

/*
 * Drives a cutting board with four cut points and five parts, first by taps and then by downward
 * swipes. The board hands over the knife before a cut, which is how the fixture knows where to
 * touch next, and it reports once when the last cut is done. The final test starts cutting with
 * the knife or the points left out.
 */
#include "scene/make_utils/nodes/tools/CutSomethingNode.h"

#include "tests/Classes/scene/kit/KitTest.h"

namespace game {
namespace {

constexpr auto tomato = "res/Sandwich/4/tomato%d.png";
constexpr auto knifePicture = "res/frechfries/2/knife.png";
constexpr auto chopping = "sound/sound1/cut.mp3";

class CutSomethingNodeTest : public KitTest {
protected:
    CutSomethingNodeTest()
    {
        for (int part = 1; part <= 5; ++part)
            board->getContent(part)->setFlippedX(true); // the board wants its first part on the left
        board->onCutFinished = counting(finishes);
        board->onKnifeReady = [this](int cut, Sprite* placed) {
            knife = placed;
            cuts.emplace_back(cut, placed->getZOrder());
        };
    }

    // Must stay above board, whose initialiser reads it: members are initialised in the order of
    // their declaration.
    const std::vector<Vec2> points{{-200, 133}, {-126, 119}, {-48, 112}, {34, 116}};
    CutSomethingNode* board = stage()->add<CutSomethingNode>(middle, 0, points, tomato, 0, 4);
    Sprite* knife = nullptr;
    std::vector<std::pair<int, int>> cuts;
    int finishes = 0;
};

TEST_F(CutSomethingNodeTest, TapsCutFromTheLastPointToTheFirst)
{
    board->setKnife(knifePicture);
    board->beginAutoCut();
    for (int cut = 4; cut >= 1; --cut) {
        // Cut numbers count from 1, so cut 4 uses points[3], which is (34, 116), and the knife
        // waits at (130, 32).
        EXPECT_THAT(knife->getPosition(), isNear(points[cut - 1] + Vec2(96, -84)));
        EXPECT_EQ(countPictures("tips_cut1"), 1);
        if (cut == 2)
            saveScreenshot("kit-cutting");
        tap(knife->getAnchorInWorld());
        EXPECT_TRUE(sounds().isLooping(chopping));
        wait(0.8);
    }
    using Cut = std::pair<int, int>;
    // The knife's z-order at the handover is 2 * (5 - cut): 2 for cut 4 and 8 for cut 1.
    EXPECT_THAT(cuts, ElementsAre(Cut(4, 2), Cut(3, 4), Cut(2, 6), Cut(1, 8)));
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(countPictures("tips_cut1"), 0);
    EXPECT_FALSE(sounds().isPlaying(chopping));
    // Part 5 ends at 0 and the others 40 apart to its left, down to -160 for part 1.
    for (int part = 1; part <= 5; ++part)
        EXPECT_THAT(board->getContent(part)->getPosition(), isNear(Vec2(-40 * (5 - part), 0)));
}

TEST_F(CutSomethingNodeTest, HastyTapsStillReachTheEndAndLeaveNoGuide)
{
    board->setKnife(knifePicture);
    board->beginAutoCut();
    // There is no wait between the taps, so they may land in the middle of a cut. The limit of 100
    // turns a board that never finishes into a failed test instead of an endless loop.
    for (int taps = 0; taps < 100 && finishes == 0; ++taps)
        tap(middle + Vec2(knife->getPosition().x, knife->getPosition().y + 100));
    wait(1);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(countPictures("tips_cut1"), 0);
}

TEST_F(CutSomethingNodeTest, TheKnifeSawsOnlyWhenPulledDown)
{
    board->setKnife(knifePicture);
    board->beginDragCut();
    for (int cut = 4; cut >= 1; --cut) {
        wait(1);
        EXPECT_THAT(knife->getPosition(), isNear(points[cut - 1] + Vec2(96, -84)));
        swipe(knife->getAnchorInWorld(), {0, -300});
        EXPECT_TRUE(sounds().isLooping(chopping));
        ASSERT_TRUE(waitUntil([&] { return countPictures("tips_cut1") == 0; }));
        EXPECT_FALSE(sounds().isPlaying(chopping));
    }
    EXPECT_EQ(finishes, 1);
}

TEST_F(CutSomethingNodeTest, CuttingNeedsAKnifeAndAPoint)
{
    board->setKnifeZorder(3);
    board->beginAutoCut();
    board->beginDragCut();
    EXPECT_THAT(cuts, IsEmpty());
    EXPECT_EQ(board->getContent(-1), nullptr);
    EXPECT_EQ(board->getContent(6), nullptr);

    auto* pointless = stage()->add<CutSomethingNode>(middle, 0, std::vector<Vec2>(), tomato, 1, 5);
    pointless->setKnife(knifePicture);
    pointless->beginAutoCut();
    // A single fault in total: the calls made without a knife report nothing, while a knife
    // without points is reported.
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("no point")));
}

} // namespace
} // namespace game

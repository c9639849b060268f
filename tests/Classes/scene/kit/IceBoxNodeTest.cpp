/*
 * Runs a freezer through its switch and follows it by its callbacks and by pixels on the floor and
 * the gauge. A freeze judged good ends in done, keeps its frost and locks the switch; any other
 * ends in a reset, after which the switch works again. The colours to compare with are read before
 * the first tap.
 */
#include "scene/make_utils/nodes/machines/IceBoxNode.h"

#include "tests/Classes/scene/kit/KitTest.h"

namespace game {
namespace {

class IceBoxNodeTest : public KitTest {
protected:
    IceBoxNodeTest()
    {
        freezer->onSwitched = [this](bool on) { switches.push_back(on); };
        freezer->onFreezing = [this](double seconds) { frozenFor = seconds; };
        freezer->onFroozenDone = counting(done);
        freezer->onFroozenReset = counting(resets);
    }

    void tapSwitch() { tap(middle + Vec2(284, -181)); }
    Color floorColour() { return pixelAt(middle + Vec2(-60, -170)); }
    Color gaugeColour(double height) { return pixelAt(middle + Vec2(376, height)); }

    IceBoxNode* freezer = stage()->add<IceBoxNode>(middle, 0);
    std::vector<bool> switches;
    double frozenFor = 0;
    int done = 0;
    int resets = 0;
};

TEST_F(IceBoxNodeTest, AGoodFreezeStaysFrozenAndKillsTheSwitch)
{
    freezer->setContent("res/snow_cone/3-6/ice_box2.png", {-38, -90});
    const Color thawed = floorColour(), low = gaugeColour(-105), high = gaugeColour(135);
    tapSwitch();
    wait(3);
    freezer->froozenGood();
    wait(0.5);
    // The time runs on after froozenGood: 3 s before the call and 0.5 s after it make 3.5.
    EXPECT_NEAR(frozenFor, 3.5, 0.1);
    EXPECT_THAT(gaugeColour(-105), Not(isNear(low)));
    EXPECT_THAT(gaugeColour(135), isNear(high));
    saveScreenshot("kit-freezer");

    // At 7.5 s the freeze is still unfinished. The tap at 7.8 s must add no entry to switches.
    wait(4);
    EXPECT_EQ(done, 0);
    wait(0.3);
    tapSwitch();
    wait(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(resets, 0);
    EXPECT_THAT(switches, ElementsAre(true));
    EXPECT_THAT(floorColour(), Not(isNear(thawed)));
}

TEST_F(IceBoxNodeTest, AFreezeNotJudgedGoodThawsAndCanBeRepeated)
{
    const Color thawed = floorColour();
    tapSwitch();
    freezer->froozenGood();
    // The later judgement replaces the earlier one, so this freeze ends in a reset.
    freezer->froozenBad();
    ASSERT_TRUE(waitUntil([&] { return resets == 1; }, 7.8));
    tapSwitch();
    EXPECT_THAT(switches, ElementsAre(true)) << "locked while it thaws";
    wait(0.4);
    EXPECT_THAT(floorColour(), isNear(thawed));

    tapSwitch();
    wait(1);
    tapSwitch();
    EXPECT_NEAR(frozenFor, 1, 0.1);
    // The false comes from the tap that stops the second freeze; the first one ended by itself and
    // added none.
    EXPECT_THAT(switches, ElementsAre(true, true, false));
    EXPECT_EQ(resets, 2);
    EXPECT_EQ(done, 0);
}

TEST_F(IceBoxNodeTest, NewContentReplacesTheOld)
{
    // The Ref keeps the node alive once the freezer lets go of it, so that its parent can still be
    // read below.
    const Ref<Node> plain = create<Node>();
    freezer->setContent("res/snow_cone/3-6/ice.png", {});
    freezer->setContent(plain, {5, 6});
    EXPECT_EQ(countPictures("3-6/ice.png"), 0);
    EXPECT_EQ(plain->getPosition(), Vec2(5, 6));

    freezer->setContent("res/snow_cone/3-6/ice.png", {});
    EXPECT_EQ(plain->getParent(), nullptr);
    EXPECT_EQ(countPictures("3-6/ice.png"), 1);
}

} // namespace
} // namespace game

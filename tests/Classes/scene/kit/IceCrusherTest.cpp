/*
 * Exercises two ice crushers, one run by a switch and one by a crank. On both, makeIce arms the
 * machine and takes the callback, the player's touches then do the work, and the callback comes
 * once at the end. What a run leaves in the machine is read from the tags of its children, which
 * removeBottom clears.
 */
#include "scene/make_utils/nodes/machines/IceAutoMachineNode.h"
#include "scene/make_utils/nodes/machines/IceManualMachineNode.h"
#include "tests/Classes/scene/kit/KitTest.h"

namespace game {
namespace {

constexpr auto motor = "sound/sound1/add water.mp3";

class IceCrusherTest : public KitTest {
protected:
    static constexpr Vec2 place{480, 250};
    static constexpr Vec2 switchPlace = place + Vec2(-7, 117);
    static constexpr Vec2 crankPlace = place + Vec2(190, 125);

    // Walks the tags in rising order, so the expected lists do not depend on the order in which
    // children were added. Tags outside 120 to 134 are ignored.
    static std::vector<int> tagsOf(const Node* machine)
    {
        std::vector<int> tags;
        for (int tag = 120; tag < 135; ++tag)
            if (machine->getChildByTag(tag))
                tags.push_back(tag);
        return tags;
    }

    int calls = 0;
};

TEST_F(IceCrusherTest, TheDoorSwingsOnceForEachRequest)
{
    auto* machine = stage()->add<IceManualMachineNode>(place, 0);
    const Vec2 knob = place + Vec2(0, 272);
    const Color shut = pixelAt(knob);
    machine->openDoor(counting(calls));
    EXPECT_EQ(countPictures("finger"), 1);
    tap(knob);
    tap(knob);
    wait(1.1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(countPictures("finger"), 0);
    EXPECT_THAT(pixelAt(knob), Not(isNear(shut)));

    for (int cube = 0; cube < 4; ++cube)
        machine->pourOneIce(counting(calls));
    wait(0.4);
    machine->closeDoor(counting(calls));
    saveScreenshot("kit-crusher-door");
    // The closing tap lands 170 left of the knob's first place and 48 higher, because the open
    // door has swung away from there.
    tap(place + Vec2(-170, 320));
    wait(1.1);
    // One call for opening, four for the cubes and one for closing make six.
    EXPECT_EQ(calls, 6);
    EXPECT_THAT(pixelAt(knob), isNear(shut));
}

TEST_F(IceCrusherTest, OneTapOnTheArmedSwitchMakesThreePiecesOnce)
{
    auto* machine = stage()->add<IceAutoMachineNode>(place, 0);
    tap(switchPlace);
    EXPECT_EQ(timesHeard(motor), 0);

    machine->pourOneIce({});
    machine->makeIce(counting(calls));
    tap(switchPlace);
    tap(switchPlace);
    wait(2);
    saveScreenshot("kit-crusher-electric");
    // Counted from the taps, the motor still runs at 3.8 s and has stopped by 4.1 s, when the
    // callback has come too.
    wait(1.8);
    EXPECT_TRUE(sounds().isLooping(motor));
    EXPECT_EQ(calls, 0);
    wait(0.3);
    EXPECT_FALSE(sounds().isPlaying(motor));
    EXPECT_EQ(calls, 1);

    // A second order to a machine that has already made its ice must do nothing, so calls stays at
    // 1 even after 5 s.
    machine->makeIce(counting(calls));
    tap(switchPlace);
    wait(5);
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(tagsOf(machine), ElementsAre(123, 125, 126, 127));

    machine->removeBottom();
    machine->removeBottom();
    EXPECT_THAT(tagsOf(machine), IsEmpty());
    // One ice picture outlives both removals, although no child tagged 120 to 134 is left.
    EXPECT_EQ(countPictures("3-6/ice.png"), 1);
}

TEST_F(IceCrusherTest, TakingTheTubAwayDoesNotLeaveTheMotorRunning)
{
    auto* machine = stage()->add<IceAutoMachineNode>(place, 0);
    machine->makeIce(counting(calls));
    tap(switchPlace);
    wait(0.8);
    machine->removeBottom();
    wait(3.5);
    // The bottom goes 0.8 s into the run, yet the callback still comes, so a caller waiting for it
    // is not left hanging.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(sounds().isPlaying(motor));
}

TEST_F(IceCrusherTest, TheCrankNeedsThirtyPointsUpOrDownForEachPiece)
{
    auto* machine = stage()->add<IceManualMachineNode>(place, 0);
    int turns = 0;
    machine->onCrankTurned = counting(turns);
    machine->makeIce(counting(calls));
    // Sideways travel does not count: 100 across and 29 down is one point short of a turn.
    swipe(crankPlace, {100, -29});
    EXPECT_EQ(turns, 0);
    EXPECT_EQ(countPictures("finger"), 0);

    // Either direction turns the crank, and 90 points in one swipe still make one turn, not three.
    // The 2.1 s after each swipe let its piece finish before the next.
    for (const Vec2 by : {Vec2(120, 30), Vec2(0, -30), Vec2(0, 90)}) {
        EXPECT_EQ(calls, 0);
        swipe(crankPlace, by);
        wait(1.6);
        if (turns == 2)
            saveScreenshot("kit-crusher-crank");
        wait(0.5);
    }
    swipe(crankPlace, {0, 90});
    EXPECT_EQ(turns, 3);
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(tagsOf(machine), ElementsAre(123, 124, 126, 127, 128));
    machine->removeBottom();
    EXPECT_THAT(tagsOf(machine), IsEmpty());
}

TEST_F(IceCrusherTest, OverlappingSwipesMakeThreePiecesAndOneCallback)
{
    auto* machine = stage()->add<IceManualMachineNode>(place, 0);
    int turns = 0;
    machine->onCrankTurned = counting(turns);
    machine->makeIce(counting(calls));
    for (int swipes = 0; swipes < 6; ++swipes)
        swipe(crankPlace, {0, -60});
    wait(4);
    // Swipes without a pause turn the crank more often than there are pieces to make. The surplus
    // turns must add neither a child nor a callback.
    EXPECT_GT(turns, 3);
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(tagsOf(machine), ElementsAre(123, 124, 126, 127, 128));
}

} // namespace
} // namespace game

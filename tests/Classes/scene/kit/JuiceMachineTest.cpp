/*
 * Taps the switch of a juice machine in and out of selection and looks for the stream by its
 * picture and by a pixel below the spout. The owner can go round the switch with onOffAction,
 * which needs no selection.
 */
#include "scene/make_utils/nodes/machines/JuiceMachine.h"

#include "tests/Classes/scene/kit/KitTest.h"

namespace game {
namespace {

class JuiceMachineTest : public KitTest {
protected:
    static constexpr Vec2 place{480, 400};

    void tapSwitch() { tap(place + Vec2(0, -117)); }
    Color underTheSpout() { return pixelAt(place + Vec2(5, -310)); }

    JuiceMachine* machine = stage()->add<JuiceMachine>(place, 0, 1);
};

TEST_F(JuiceMachineTest, TheSwitchWorksOnlyWhileSelectedAndAtRest)
{
    int starts = 0;
    machine->onMachineOn = counting(starts);
    const Color dry = underTheSpout();
    tapSwitch();
    EXPECT_EQ(starts, 0);

    machine->setMachineSelect(true);
    tapSwitch();
    EXPECT_EQ(starts, 1);
    tapSwitch();
    wait(1);
    // Deselecting locks the switch but does not stop the stream, which is still there a second
    // later.
    machine->setMachineSelect(false);
    tapSwitch();
    wait(1);
    EXPECT_THAT(underTheSpout(), Not(isNear(dry)));
    EXPECT_THAT(sounds().getHistory(), IsEmpty());
    saveScreenshot("kit-syrup");

    machine->setMachineSelect(true);
    tapSwitch();
    // The first tap turns the machine off; the second follows at once and must not count as a new
    // start.
    tapSwitch();
    wait(0.5);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(countPictures("flow_"), 0);
    // The sound enters the history only with the switching off: after two seconds of pouring the
    // list was still empty.
    EXPECT_THAT(sounds().getHistory(), ElementsAre("sound/sound1/add water.mp3"));
}

TEST_F(JuiceMachineTest, TheOwnerMaySwitchAtAnyMomentWithoutLeavingAStreamBehind)
{
    // Repeats and reversals come 0.1 s apart, and the last value is false, so no stream may remain
    // afterwards.
    for (const bool on : {false, true, true, false, true, false, false}) {
        machine->onOffAction(on);
        wait(0.1);
        EXPECT_LE(countPictures("flow_"), 1);
    }
    wait(0.5);
    EXPECT_EQ(countPictures("flow_"), 0);
}

} // namespace
} // namespace game

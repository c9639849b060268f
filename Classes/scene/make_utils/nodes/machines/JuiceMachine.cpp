/*
 * Runs a syrup stream from a switch. A press reaches `onOffAction`, which swaps the button picture
 * and then starts the stream or lets it dwindle. `flowSprite` is null while there is no stream,
 * and `busy` makes the switch ignore presses during both transitions. A direct call of
 * `onOffAction` passes by these checks.
 */
#include "scene/make_utils/nodes/machines/JuiceMachine.h"

#include "depends/actions/ActionHelper.h"
#include "depends/audio/CMAudioUtil.h"

namespace game {
namespace {

constexpr double frameTime = 0.1;

Action* frames(const std::string& pattern, int first, int last)
{
    return ActionHelper::createAnimate(pattern, first, last, frameTime, false);
}

} // namespace

JuiceMachine::JuiceMachine(int flavour) : machineNumber(flavour)
{
    add<Sprite>({}, 1, machinePicture("1"))->run(forever(frames(machinePicture("%d"), 1, 2)));
    mainContent = add<Sprite>({}, 3, machinePicture("0"));
    switchButton = add<Button>({0, -117}, 4, machinePicture("button0"));
    switchButton->setTouchEnabled(false);
    switchButton->onClick = [this] {
        if (machineSelected && !busy)
            onOffAction(!isOn);
    };
}

std::string JuiceMachine::machinePicture(const std::string& ending) const
{
    // For flavour 2 the ending "1" gives juice_2_1.png. The ending "%d" goes through as plain text
    // and gives juice_2_%d.png, a pattern whose number `frames` leaves to the animation.
    return formatted("res/snow_cone/10-14/juice_%d_%s.png", machineNumber, ending.c_str());
}

std::string JuiceMachine::flowPicture(const std::string& frame) const
{
    return formatted("res/snow_cone/10-14/flow_%d_%s.png", machineNumber, frame.c_str());
}

void JuiceMachine::setMachineSelect(bool selected)
{
    machineSelected = selected;
    switchButton->setTouchEnabled(selected);
}

void JuiceMachine::onOffAction(bool on)
{
    isOn = on;
    switchButton->setPictures(machinePicture(on ? "button1" : "button0"));
    if (on)
        startFlow();
    else if (flowSprite)
        dryUp();
}

void JuiceMachine::startFlow()
{
    // `onOffAction(true)` can come while a stream is still there. It has to go first, because the
    // pointer is about to be overwritten.
    if (flowSprite)
        flowSprite->removeFromParent();
    flowSprite = add<Sprite>({3, -271}, 3, flowPicture("0"));
    busy = true;
    // Frames 0 to 3 play once, then 2 and 3 repeat until `dryUp` stops them. The switch answers
    // again as soon as the repeating part begins.
    Action* keepFlowing = call([this] {
        flowSprite->run(forever(frames(flowPicture("%d"), 2, 3)));
        busy = false;
    });
    flowSprite->run(sequence(frames(flowPicture("%d"), 0, 3), keepFlowing));
    onMachineOn();
}

void JuiceMachine::dryUp()
{
    std::vector<AnimationFrame> dwindling;
    for (const char* frame : {"3", "2", "1", "0"})
        dwindling.push_back({flowPicture(frame)});
    playSound("sound/sound1/add water.mp3");
    busy = true;
    // Ends the endless loop, which would otherwise keep setting frames 2 and 3 over the dwindling
    // ones.
    flowSprite->stopAllActions();
    Action* vanish = call([this] {
        // Clearing the pointer together with the sprite lets a later `onOffAction` see that there
        // is no stream to dry up or replace.
        std::exchange(flowSprite, nullptr)->removeFromParent();
        busy = false;
    });
    flowSprite->run(sequence(animate(frameTime, dwindling), vanish));
}

} // namespace game

/*
 * Runs a crusher from one tap to three pieces of ice. `makeIce` stores the callback and arms the
 * switch, `pressSwitch` starts the sound and a timed row of `showIceContent` calls, and the last
 * piece leads to `finishMaking`. `iceCount` is the number of the next piece, from 1 to one past
 * the last.
 */
#include "scene/make_utils/nodes/machines/IceAutoMachineNode.h"

#include "depends/audio/CMAudioUtil.h"
#include "depends/hints/TipsUIController.h"

namespace game {

bool IceAutoMachineNode::init()
{
    mainContent = addPicture("ice_crusher2_up", 1);
    addPicture("ice_crusher2_down", 2);
    addPicture("ice_crusher2_box_up", 6)->setTag(tubTag);
    doorSprite = addPicture("ice_crusher2_door", 7, {-95, 222});
    doorSprite->setAnchor({0, 0.5});
    switchButton = add<Button>({-7, 117}, 10, picturePath("ice_crusher2_on"));
    switchButton->onClick = [this] { pressSwitch(); };
    return true;
}

void IceAutoMachineNode::makeIce(const Callback<>& done)
{
    hints().showClickTip(switchButton, switchButton->getContentSize().middle());
    if (!isMaking || iceCount > pieceCount) // a count restarted in mid-making would never reach the third piece
        iceCount = 1;
    // Replaced even while ice is being made; the latest callback is the one called at the end.
    iceMadeCallback = done;
    canSwitch = true;
}

void IceAutoMachineNode::pressSwitch()
{
    if (!canSwitch)
        return;
    hints().removeClickTip();
    // The flag is never cleared, so further taps only take away the hint.
    if (std::exchange(isMaking, true))
        return;
    makingSoundId = sounds().playEffect("sound/sound1/add water.mp3", true);
    switchButton->setPictures(picturePath("ice_crusher2_off"));
    const Callback<> nextPiece = [this] { showIceContent(); };
    // The pauses add up: the pieces are asked for 0.3, 1.4 and 2.5 seconds after the tap.
    run(sequence(after(0.3, nextPiece), after(1.1, nextPiece), after(1.1, nextPiece)));
}

void IceAutoMachineNode::showIceContent()
{
    if (iceCount > pieceCount)
        return;
    // Pictures count from 0 and tags from 1: the first piece is "ice_crusher2_ice0" with the tag
    // `secondTubTag + 1`.
    crushPiece(formatted("ice_crusher2_ice%d", iceCount - 1), secondTubTag + iceCount, {0, -12}, 3, [this] {
        // Compares before it counts: at the third piece 3 equals `pieceCount`, then the count
        // becomes 4, which blocks further pieces.
        if (iceCount++ == pieceCount)
            run(after(0.5, [this] { finishMaking(); }));
    });
}

void IceAutoMachineNode::finishMaking()
{
    sounds().stopEffectBySoundId(makingSoundId);
    iceMadeCallback();
}

} // namespace game

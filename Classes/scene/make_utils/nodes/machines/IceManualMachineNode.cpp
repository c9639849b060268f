/*
 * Turns swipes on the crank into pieces of ice. A long enough swipe goes to `turnCrank`, whose
 * animation ends in `makePiece`, which takes the next number and passes the picture on to
 * `crushPiece`. `iceCount` moves on when a turn ends, not when it starts, and `makeIce` sets it
 * back for a new round.
 */
#include "scene/make_utils/nodes/machines/IceManualMachineNode.h"

#include "depends/hints/TipsUIController.h"

#include <cmath>

namespace game {
namespace {

constexpr double shortestSwipe = 30;

} // namespace

bool IceManualMachineNode::init()
{
    mainContent = addPicture("ice_crusher1_2", 3);
    addPicture("ice_crusher1_3", 2);
    addPicture("ice_crusher1_4", 1)->setTag(tubTag);
    addPicture("ice_crusher1_5", 6)->setTag(secondTubTag);
    doorSprite = addPicture("ice_crusher1_1", 7, {-130, 194});
    doorSprite->setAnchor({0.07, 0.17});
    crankSprite = addPicture("ice_crusher1_0", 7, {126, 125});
    crankSprite->setAnchor({0, 0.9});
    return true;
}

void IceManualMachineNode::makeIce(const Callback<>& done)
{
    const Vec2 middle = crankSprite->getContentSize().middle();
    hints().showMoveTip(crankSprite, middle - Vec2(0, 90), middle + Vec2(0, 50));
    iceCount = 1;

    auto* swipe = ComponentTouchMove::attachDetector(crankSprite);
    swipe->onBegan = [this](const Touch&) {
        if (!busy && hasPiecesLeft())
            hints().removeAllTips();
    };
    const Callback<> finish = [swipe, done] {
        swipe->setEnabled(false);
        done();
    };
    swipe->onEnded = [this, finish](const Touch& touch) {
        // Start and end are compared without regard to direction, so 30 up counts like 30 down.
        // `busy` is not tested here: a swipe during a turn starts another turn.
        if (hasPiecesLeft() && std::abs(touch.location.y - touch.startLocation.y) >= shortestSwipe)
            turnCrank(finish);
    };
}

void IceManualMachineNode::turnCrank(const Callback<>& afterLastPiece)
{
    onCrankTurned();
    hints().removeClickTip();
    busy = true;
    crankSprite->run(
        sequence(scaleTo(0.5, 1, -1), scaleTo(0.5, 1, 1), call([this, afterLastPiece] { makePiece(afterLastPiece); })));
}

void IceManualMachineNode::makePiece(const Callback<>& afterLastPiece)
{
    // Overlapping swipes can start more turns than there are pieces left. The surplus ends here,
    // which keeps `afterLastPiece` to a single call.
    if (!hasPiecesLeft())
        return;
    const int piece = iceCount++;
    // For the first piece `piece` is 1 and `iceCount` already 2: picture ice_crusher1_6, tag 126.
    // The third gets ice_crusher1_8 and tag 128, the last one `removeBottom` looks for.
    crushPiece(formatted("ice_crusher1_%d", 5 + piece), secondTubTag + iceCount, {0, 50}, 5,
               piece == pieceCount ? afterLastPiece : nullptr);
}

} // namespace game

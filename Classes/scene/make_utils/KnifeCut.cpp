/*
 * Lets one tap on a knife start an automatic cut, and flies in the board to cut on. The tap
 * detector starts the cutter, and the cutter reports back when the cut is done.
 */
#include "scene/make_utils/KnifeCut.h"

#include "component/makeComponent/combinedComponent/ComponentCutter.h"
#include "depends/actions/ActionHelper.h"
#include "depends/audio/CMAudioUtil.h"
#include "depends/layout/CMVisibleRect.h"

namespace game {

void awaitKnifeCut(Sprite* knife, double depth, Callback<> cutDone)
{
    auto* cutter = knife->attach<ComponentCutter>();
    cutter->setCutMode(ComponentCutter::kCutModeAuto);
    cutter->setAutoCutConfig({depth, 0.3, 1});
    cutter->onCutDone = [cutDone = std::move(cutDone)] {
        // The cutting sound loops, so it has to be stopped here, before the caller's callback can
        // start sounds of its own.
        sounds().stopAllEffect();
        cutDone();
    };

    auto* tap = ComponentTouchMove::attachDetector(knife);
    tap->onEnded = [tap, cutter](const Touch&) {
        // Further taps must not start the cutter again.
        tap->setEnabled(false);
        cutter->start();
        sounds().playEffect("sound/sound1/cut.mp3", true);
    };
}

Sprite* flyInChoppingBoard(Node* parent, int z)
{
    auto* board = parent->add<Sprite>({}, z, "res/Sandwich/4/chopping_board.png");
    ActionHelper::moveInToSceneBounce(board, design(480, 280), kActionDirectionRight);
    return board;
}

} // namespace game

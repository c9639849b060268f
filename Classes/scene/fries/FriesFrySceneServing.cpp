// The colander's way from the cloth through the pan to the plate.

#include "depends/audio/CMAudioUtil.h"
#include "depends/hints/TipsUIController.h"
#include "depends/layout/CMVisibleRect.h"
#include "depends/scenes/SceneManager.h"
#include "scene/decoration/FriesDecScene.h"
#include "scene/fries/ComponentCarry.h"
#include "scene/fries/FriesFryScene.h"
#include "scene/fries/FryingLayout.h"
#include "scene/make_utils/Celebration.h"
#include "scene/make_utils/nodes/tools/BowlNode.h"

#include <algorithm>

namespace game {

using namespace frying;

namespace {

constexpr Vec2 colanderInPan{363, 380};
constexpr Vec2 colanderInOil{340, 452};
constexpr Vec2 colanderOverPlate{800, 250};

/// Tips the colander at that place, wherever the finger let go of it, and rights it again.
Action* dipAt(Vec2 place, Callback<> tipped)
{
    // The callback runs at full tilt, half a second in, and the colander needs another half second
    // to straighten up.
    return sequence(together(moveTo(0.5, design(place)), rotateTo(0.5, -20)), call(std::move(tipped)),
                    rotateTo(0.5, 0));
}

void swapPlates(Node* leaving, Node* coming, const Callback<>& arrived = {})
{
    const double outOfSight = ActionHelper::beyondEdge(leaving, {}, kActionDirectionRight).x;
    // The plate moves at least 600, and further if that would leave it in sight. From x 700 with
    // its hidden place at 1500 it moves 800; with the hidden place at 1100 it moves 600 instead of
    // 400.
    const double distance = std::max(600.0, outOfSight - leaving->getPosition().x);
    // The plates share one place, so the second sets out only when the first has finished its
    // move.
    leaving->run(sequence(moveBy(0.5, {distance, 0}), call([coming, arrived] {
                              ActionHelper::moveInToSceneBounce(coming, design(platePlace), kActionDirectionRight,
                                                                arrived);
                          })));
}

} // namespace

void FriesFryScene::changeSpoonTouch(SpoonMode mode)
{
    ComponentCarry& carry = ComponentCarry::of(colander);
    // The mode also sets where a refused colander returns to: a full one to the pan, an empty one
    // to the cloth.
    if (mode == kSpoonToPlate)
        carry.offer(design(colanderInPan), [this](const Touch& touch) { return dropColanderOnPlate(touch.location); });
    else
        carry.offer(design(colanderOnCloth), [this](const Touch& touch) { return dropColanderInPan(touch.location); });
    // Must follow the offer above, which unlocks the colander and makes the cloth its home.
    // Locking first would be undone.
    if (mode == kSpoonParked)
        carry.lock();
}

bool FriesFryScene::dropColanderInPan(Vec2 finger)
{
    logRelease(finger);
    if (!isOverPan(finger) || !canScoop)
        return false;
    putInSpoon();
    return true;
}

bool FriesFryScene::dropColanderOnPlate(Vec2 finger)
{
    logRelease(finger);
    hints().removeAllTips();
    if (!donePlate->boxContains(finger))
        return false;
    putInPlate();
    return true;
}

void FriesFryScene::putInSpoon()
{
    // The clock stops before the dip, or the batch could turn overdone in the half second before
    // scoop runs.
    stopFry();
    // Returning true from the drop disables the colander. It stays disabled through the dip until
    // changeSpoonTouch offers it again at the end.
    colander->run(sequence(dipAt(colanderInOil, [this] { scoop(); }), call([this] {
                               showDragHint(hintOnPan, hintOnPlate);
                               changeSpoonTouch(kSpoonToPlate);
                           })));
}

void FriesFryScene::scoop()
{
    colander->setContentVisible(friesInColander, {}, true, true);
    calmOil();
    panFries->setOpacity(0);
    showDonePlate();
    // Comes last, and readies the pan for the next batch: stage empty, raw picture, icons and
    // smoke gone. It also clears the hints, which is why putInSpoon shows its own only after the
    // dip.
    resetFry();
}

void FriesFryScene::putInPlate()
{
    colander->run(dipAt(colanderOverPlate, [this] {
        colander->getChildByName(friesInColander)->stopAllActions(); // a quick child finds them still fading in
        colander->setContentVisible(
            friesInColander, [this] { batchPlated(); }, false, true);
    }));
}

void FriesFryScene::batchPlated()
{
    // Read before it is raised, so the three batches use pictures 0, 1 and 2, and the third one
    // then brings the count to `pileCount`.
    friedFries->setPicture(formatted("res/frechfries/3/friedpotatoes%d.png", friedBatches));
    changeSpoonTouch(kSpoonParked);
    if (++friedBatches == pileCount)
        presentFries();
    else
        run(after(0.4, [this] { showPotatoPlate(); }));
}

void FriesFryScene::showDonePlate()
{
    swapPlates(rawPlate, donePlate);
}

void FriesFryScene::showPotatoPlate()
{
    swapPlates(donePlate, rawPlate, [this] {
        // The piles locked by putInPot are freed only when their plate has arrived, so none can be
        // picked up on the way.
        for (const Sprite* waiting : stickPiles)
            ComponentCarry::of(waiting).unlock();
    });
}

void FriesFryScene::presentFries()
{
    logDebug("step finish");
    // Lifts the plate over the rest of the kitchen, and the fries with it, since they are its
    // child.
    donePlate->setZOrder(topmost);
    donePlate->run(sequence(eased(ease::backIn, moveTo(0.6, CMVisibleRect::getCenterOfScene())), call([this] {
                                sounds().stopAllEffect();
                                celebrate(donePlate);
                            })));
    // Counted from now, not from the end of the move: 0.6 seconds go to the move, which leaves 2.6
    // for the celebration.
    run(after(3.2, [] { sceneManager().replaceWithTransition(pageTurnTo(FriesDecScene::scene(), 0.3)); }));
}

} // namespace game

// The kitchen, and the raw sticks' way into the pan.

#include "scene/fries/FriesFryScene.h"

#include "depends/audio/CMAudioUtil.h"
#include "depends/hints/TipsUIController.h"
#include "depends/layout/CMVisibleRect.h"
#include "scene/fries/ComponentCarry.h"
#include "scene/fries/FryingLayout.h"
#include "scene/make_utils/nodes/machines/Stove.h"
#include "scene/make_utils/nodes/tools/BowlNode.h"

namespace game {

using namespace frying;

constexpr const char* platePicture = "res/frechfries/3/plate.png";

bool FriesFryScene::init()
{
    return initStage(2, [this] { setUpKitchen(); });
}

void FriesFryScene::setUpKitchen()
{
    placeStove();
    placePan();
    bringRawPlate();
    prepareServing();
    initProgress();
}

void FriesFryScene::placeStove()
{
    stove = contentLayer->add<Stove>(design(273, 217), StoveZ, "res/frechfries/3/stove.png", design(272, 235));
    // The stove and the first pile may come in either order. Whichever comes second starts the
    // frying, through turnStoveOn or putInPot.
    stove->onSwitchedOn = [this] { turnStoveOn(); };
}

void FriesFryScene::placePan()
{
    pan =
        contentLayer->add<BowlNode>(design(286, 376), PanZ, "res/frechfries/3/pan_0.png", "res/frechfries/3/pan_1.png");
    // The bubbles and the fries are kept as members besides being handed to the pan, because the
    // frying code animates them and swaps their pictures directly.
    panBubbles = create<Sprite>("res/frechfries/3/bubbles0.png");
    panFries = create<Sprite>(rawFriesPicture);
    pan->addContent("res/frechfries/3/pan_oil.png", "oil", 1, {});
    pan->addContent(panBubbles, bubblesInPan, 2, {});
    pan->addContent(panFries, friesInPan, 3, {});
    pan->setContentVisible("oil", {}, true, true);
}

void FriesFryScene::bringRawPlate()
{
    rawPlate = flyIn(platePicture, platePlace, PlateZ, kActionDirectionRight, [this] {
        showDragHint(hintOnPlate, hintOnPan);
        playSound("sound/voice over1/food_fries/drag potato chips to fry.mp3");
    });
    for (int index = 0; index < pileCount; ++index)
        addPile(index);
}

void FriesFryScene::addPile(int index)
{
    // The pile is a child of the raw plate and leaves and returns with it. Its home is therefore
    // its own position on the plate and needs no conversion by design().
    auto* pile = rawPlate->add<Sprite>({120 + 100 * index, 124}, 3, "res/frechfries/3/colander_potato.png");
    pile->setTag(index);
    scatter(pile);
    pile->attach<ComponentCarry>()->offer(pile->getPosition(),
                                          [this, pile](const Touch& touch) { return dropPile(pile, touch.location); });
    stickPiles.push_back(pile);
}

void FriesFryScene::prepareServing()
{
    donePlate = place(platePicture, {}, PlateZ);
    // showDonePlate brings it in when the first batch is scooped.
    donePlate->setPosition({-900, -9000}); // parked out of sight
    // Has no picture yet; batchPlated gives it one for each batch. With the anchor in the corner,
    // that picture lines up with the lower left corner of the plate.
    friedFries = donePlate->add<Sprite>({}, 0);
    friedFries->setAnchor({0, 0});
    place("res/frechfries/3/cloth.png", {721, 358}, ClothZ);
    // Waits far outside the screen until offerColander flies it in for the first golden batch.
    colander = contentLayer->add<BowlNode>({-9999, -9999}, ColanderZ, "res/frechfries/3/colander.png",
                                           "res/frechfries/3/colander_2.png");
    colander->addContent("res/frechfries/3/colanderpotato.png", friesInColander, 1, {});
    // No offer is made here. startFry makes the first one through changeSpoonTouch.
    colander->attach<ComponentCarry>();
}

void FriesFryScene::logRelease(Vec2 finger)
{
    logDebug("t->getLocation() %f, %f", finger.x, finger.y);
}

bool FriesFryScene::isOverPan(Vec2 finger)
{
    // The pan's catch area, 557 wide and 325 high from its lower left corner. It tests the finger
    // and serves both the piles and the colander.
    return Rect(design(-8, 199), {557, 325}).contains(finger);
}

bool FriesFryScene::dropPile(Sprite* pile, Vec2 finger)
{
    logRelease(finger);
    hints().removeAllTips();
    if (!isOverPan(finger))
        return false;
    putInPot(pile);
    return true;
}

void FriesFryScene::putInPot(Sprite* pile)
{
    pile->setVisible(false);
    // Has to go before the loop, so that only the waiting piles are locked; they stay so until
    // showPotatoPlate brings their plate back. The shorter list also tells turnStoveOn that a pile
    // is in the pan.
    std::erase(stickPiles, pile);
    for (const Sprite* waiting : stickPiles)
        ComponentCarry::of(waiting).lock();
    pan->setContentVisible(friesInPan, {}, true, true);
    if (stove->isOn())
        startFry();
    else
        hints().showClickTip(this, design(294, 59));
}

void FriesFryScene::turnStoveOn()
{
    hints().removeAllTips();
    // With all three piles still on the plate there is nothing to fry, and the stove just stays on
    // until putInPot finds it so.
    if (std::ssize(stickPiles) < pileCount)
        startFry();
}

} // namespace game

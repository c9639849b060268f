// Butter sauce: three ingredients and a lit stove, in any order; then stirring, and two spoonfuls into the bowl.

#include "depends/Random.h"
#include "depends/audio/CMAudioUtil.h"
#include "depends/hints/TipsUIController.h"
#include "depends/layout/CMVisibleRect.h"
#include "scene/make_utils/MakeNodeManager.h"
#include "scene/make_utils/Pouring.h"
#include "scene/make_utils/nodes/machines/Stove.h"
#include "scene/make_utils/nodes/tools/ButterNode.h"
#include "scene/make_utils/nodes/tools/ContentSpoonNode.h"
#include "scene/sandwich/SandwichMakeScene.h"
#include "scene/sandwich/SauceTools.h"

namespace game {
namespace {

// The pour points are written as offsets from these two, so moving the pan or the bowl moves them
// along; the water's comes to (346, 576). The stove and the tap hints have numbers of their own.
constexpr Vec2 panPoint{286, 376};
constexpr Vec2 bowlPoint{716, 236};
// Sets both the range of butter pictures, 0 to 4, and the number of taps that `sliceButter` waits
// for.
constexpr int piecesInButter = 5;
constexpr const char* sprinkleSound = "sound/sound1/add sugar.mp3";

constexpr Container waterCup{.z = 11,
                             .restingPoint = {844, 127},
                             .pourPoint = panPoint + Vec2(60, 200),
                             .body = "res/Sandwich/2/butter/cup2_0.png",
                             .front = "res/Sandwich/2/butter/cup2_1.png",
                             .mask = "res/Sandwich/2/butter/cup2_shadow.png",
                             .liquid = "res/Sandwich/2/butter/cup2_water.png"};
constexpr Stream waterStream{"res/Sandwich/2/butter/water%d.png", 1, {-115, -132}};

Sprite* bringCornstarchBox(Node* layer)
{
    auto* box = layer->add<Sprite>({}, 3, "res/Sandwich/2/butter/cron_starch1.png");
    box->add<Sprite>({87, 174}, 0, "res/Sandwich/2/butter/cron_starch2.png")->setAnchor({0.5, 0.7});
    ActionHelper::moveInToSceneBounce(box, design(640, 135), kActionDirectionRight);
    return box;
}

void dropButterPiece(const Node* butter, Node* pan)
{
    playSound("sound/sound1/butter_add.mp3");
    // The piece becomes a child of the pan, so the butter's world position is converted to the
    // pan's space for it to start where the butter is.
    auto* piece =
        pan->add<Sprite>(pan->toLocal(butter->getAnchorInWorld()), 1, "res/Sandwich/2/butter/bowl_butter0.png");
    // Scatters the pieces from -60 to 60 across and from -60 to 20 up, in the pan's own space.
    const Vec2 landing{randomBelow(121) - 60, randomBelow(81) - 60};
    piece->run(together(moveTo(0.3, landing), rotateTo(0.3, randomBelow(361))));
}

} // namespace

void SandwichMakeScene::makeButter()
{
    // Cornstarch, butter and water, each of which ends in `countButterPart`. The stove is not
    // counted: `mixButter` asks it directly, which is what lets it be lit at any time.
    pendingParts = 3;
    askForIngredients();
    stove = contentLayer->add<Stove>(design(273, 217), 0, "res/Sandwich/2/butter/stove.png", design(280, 231));
    stove->onSwitchedOn = [this] { turnStoveOn(); };
    mixVessel = contentLayer->add<BowlNode>(design(panPoint), 3, "res/Sandwich/2/butter/pan2.png",
                                            "res/Sandwich/2/butter/pan1.png");
    offerCornstarch();
    offerButter();
    offerWater();
}

void SandwichMakeScene::offerCornstarch()
{
    Sprite* box = bringCornstarchBox(contentLayer);
    auto* spoon = contentLayer->add<ContentSpoonNode>({}, 11, "res/Sandwich/2/butter/spoon0.png",
                                                      "res/Sandwich/2/butter/spoon0_1.png");
    spoon->onBackHome = [box, spoon] {
        sendAway(box);
        sendAway(spoon);
    };
    // The drag is set up only when the spoon has come in, so that it returns to its resting place
    // and not to a point on the way.
    ActionHelper::moveInToSceneBounce(spoon, design(701, 240), kActionDirectionRight, [this, spoon] {
        spoon->startDragToWorldPositonPour(design(panPoint + Vec2(0, 150)), "particle/flour.plist", [this] {
            playSound(sprinkleSound);
            addIngredient(mixVessel, "res/Sandwich/2/butter/pan_cronstarch.png", "cronstarch");
            countButterPart();
        });
    });
}

void SandwichMakeScene::offerButter()
{
    auto* dish = contentLayer->add<Sprite>({}, 10, "res/Sandwich/2/butter/butter_plate.png");
    ButterNode* butter = ButterNode::createPicChange("res/Sandwich/2/butter/butter%d.png", {0, piecesInButter - 1});
    butter->setPosition(dish->getContentSize().middle());
    dish->addChild(butter);
    butter->arriveCallback = [this, butter] { hints().showClickTip(this, butter->toWorld({0, -20})); };
    ActionHelper::moveInToSceneExponentialOut(dish, design(737, 381), kActionDirectionRight, [this, butter] {
        butter->setPourWorldPoint(design(panPoint + Vec2(0, 100)), [this, butter] { sliceButter(butter); });
    });
}

// Runs once per tap. The first four only drop a piece; the fifth also clears away the dish and
// counts the butter as one part.
void SandwichMakeScene::sliceButter(Node* butter)
{
    dropButterPiece(butter, mixVessel);
    if (++butterPieces < piecesInButter)
        return;
    hints().removeAllTips();
    // The butter is a child of its dish, so the dish has to be fetched through it before the
    // butter is removed.
    sendAway(butter->getParent());
    butter->removeFromParent();
    countButterPart();
}

void SandwichMakeScene::offerWater()
{
    LiquidNode* glass = offerContainer(this, waterCup, [this](LiquidNode* cup) {
        pourStream(cup, waterStream, [this, cup] {
            addIngredient(mixVessel, "res/Sandwich/2/butter/pan_water.png", "water");
            // Counted from this callback and not as soon as the water is in the pan, so the
            // stirring cannot begin before the cup has been dealt with.
            putAway(cup, [this] { countButterPart(); });
        });
    });
    keepLiquidLevel(glass, surfaceInGlass);
}

void SandwichMakeScene::countButterPart()
{
    if (isStepOver())
        mixButter();
}

// If the stove is lit while parts are pending, nothing more happens here, since the last part will
// reach `mixButter` by itself. If it is lit last, this clears the hint that asked for it and goes
// on to the stirring.
void SandwichMakeScene::turnStoveOn()
{
    if (pendingParts > 0)
        return;
    hints().removeAllTips();
    mixButter();
}

// Reached from the last ingredient and from the stove; whichever comes second starts the stirring.
// With the stove still off it only shows where to tap, and `turnStoveOn` calls it again.
void SandwichMakeScene::mixButter()
{
    if (!stove->isOn()) {
        hints().showClickTip(this, design(286, 60));
        return;
    }
    letPlayerStir(this, mixVessel, "res/Sandwich/2/butter/mixture%d.png", 99, {259, 356}, [this] {
        hints().showClickTip(this, design(285, 60));
        // Allowed only now, so the stove cannot go out before the stirring is done.
        stove->allowSwitchingOff([this] { turnStoveOff(); });
    });
}

void SandwichMakeScene::turnStoveOff()
{
    hints().removeAllTips();
    addSauceBowl(2);
    ActionHelper::moveInToSceneBounce(sauceBowl, design(bowlPoint), kActionDirectionRight);

    auto* spoon = contentLayer->add<ContentSpoonNode>({}, 11, woodenSpoon);
    ActionHelper::moveInToSceneBounce(spoon, design(spoonRestingPoint), kActionDirectionLeft,
                                      [this, spoon] { awaitScoops(spoon); });
    // Nothing leaves yet: these three wait for the removal that `fillSpoon` starts after the last
    // spoonful. The bowl is not among them.
    for (Node* tool : std::initializer_list<Node*>{spoon, mixVessel, stove})
        MakeNodeManager::getInstance()->registerRemoveNode(tool, kActionDirectionLeft);
}

// One round goes from the tap through the dip, the filling and the drag to the pour, and ends when
// the spoon is home and takes taps again.
void SandwichMakeScene::awaitScoops(ContentSpoonNode* spoon)
{
    auto* taps = ComponentTouchMove::attachDetector(spoon);
    taps->setName("cTouch");
    taps->onEnded = [this, spoon, taps](const Touch&) {
        // Stays paused until the spoon is back, or another tap could start a second dip on top of
        // the first.
        taps->pause();
        spoon->run(sequence(rotateTo(0.3, -30), call([this, spoon] { fillSpoon(spoon); }), rotateTo(0.3, 0)));
    };
    // No sooner: a spoon that is filled on its way back would take that place for its home.
    spoon->onBackHome = [taps] { taps->resume(); };
}

void SandwichMakeScene::fillSpoon(ContentSpoonNode* spoon)
{
    spoon->setContent("res/Sandwich/2/butter/spoon_mixture.png");
    spoon->startDragToWorldPositonPour(design(bowlPoint + Vec2(0, 150)), {}, [this, spoon] {
        addSpoonful();
        // With two scoops left, the first pour leaves 1 and returns, so the spoon goes home for
        // more; the second leaves 0 and ends the step.
        if (--scoopsLeft > 0)
            return;
        spoon->stopAllActions(); // it leaves from above the bowl rather than going home
        MakeNodeManager::getInstance()->removeAllRegisterNodes([this] { showNextStep(); });
    });
}

// The first spoonful creates the sauce 80 below its final place, behind the mask. The next one
// lifts the same picture to the origin, so the level rises instead of a second layer being added.
void SandwichMakeScene::addSpoonful()
{
    playSound(sprinkleSound);
    if (butterSauce) {
        butterSauce->setPosition({0, 0});
        return;
    }
    butterSauce = create<Sprite>("res/Sandwich/3/bowl_butter.png");
    sauceBowl->initMaskNode("res/Sandwich/3/bowl_shadow.png");
    sauceBowl->addContentToMask(butterSauce, "sauce", 1, {0, -80});
}

} // namespace game

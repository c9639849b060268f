// Pesto: six ingredients into the blender's cup, in any order; then eight seconds of turning the knob.

#include "depends/Random.h"
#include "depends/audio/CMAudioUtil.h"
#include "depends/hints/TipsUIController.h"
#include "depends/layout/CMVisibleRect.h"
#include "engine/animation/ParticleSystem.h"
#include "scene/make_utils/MakeNodeManager.h"
#include "scene/make_utils/nodes/tools/SaltNode.h"
#include "scene/sandwich/SandwichMakeScene.h"
#include "scene/sandwich/SauceTools.h"

namespace game {
namespace {

// The cup's resting place in design points. The pour points are offsets from it, so they move
// along with the cup; the oil's, for instance, comes to (335, 427).
constexpr Vec2 cupPoint{175, 247};
constexpr const char* dropSound = "sound/sound1/add.mp3";

struct Bowlful {
    const char* name;
    int z;
    Vec2 restingPoint;
    const char* inBowl;
    const char* inCup;
    const char* falling = nullptr; ///< in place of the particles' own picture
};

// The callbacks in offerBowlful keep references to these entries and run after makePesto has
// returned, so the table has to outlive that call, as it does at namespace scope.
constexpr Bowlful bowlfuls[] = {
    {"leaf", 3, {452, 367}, "res/Sandwich/2/pesto/basil_leaves.png", "res/Sandwich/2/pesto/blender_basil_leaves.png"},
    {.name = "pinenut",
     .z = 4,
     .restingPoint = {682, 369},
     .inBowl = "res/Sandwich/2/pesto/pinenuts.png",
     .inCup = "res/Sandwich/2/pesto/blender_pinenuts.png",
     .falling = "res/Sandwich/2/pesto/pinenuts1.png"},
};

constexpr Container oliveOil{.z = 5,
                             .restingPoint = {874, 473},
                             .pourPoint = cupPoint + Vec2(160, 180),
                             .body = "res/Sandwich/2/pesto/olive_oil2.png",
                             .front = "res/Sandwich/2/pesto/olive_oil1.png",
                             .mask = "res/Sandwich/2/pesto/olive_oil_shadow.png",
                             .liquid = "res/Sandwich/2/pesto/oil.png"};

struct Spice {
    const char* shaker;
    Vec2 restingPoint;
    const char* heap;
    Vec2 heapPlace;
    const char* falling = nullptr;
};

constexpr Spice spices[] = {
    {"res/Sandwich/2/pesto/salt.png", {426, 197}, "res/Sandwich/2/pesto/bowl_sugar.png", {0, -50}},
    {"res/Sandwich/2/pesto/pepper.png",
     {594, 187},
     "res/Sandwich/2/pesto/bowl_powder.png",
     {30, -40},
     "particle/ci.png"},
};

// One offset for each clove. The length of this table also sets how many cloves lie on the dish,
// so a fourth entry would need a picture garlic4.png as well.
constexpr Vec2 clovesInCup[] = {{-30, 0}, {-70, 0}, {0, 0}};
constexpr int cloveCount = std::size(clovesInCup);

ParticleSystem* createShower(const char* description, const char* picture)
{
    auto* shower = create<ParticleSystem>(description);
    if (picture)
        shower->setPicture(picture);
    return shower;
}

// The picture is found again by its name to be shown, so whatever comes this way needs a name of
// its own: here leaf, pinenut and oil.
void raiseInCup(BowlNode* cup, const char* picture, const char* name)
{
    cup->addContentToMask(picture, name, 1, {0, 0});
    cup->showContentInMask(name);
}

// The shower and the filling of the cup start as soon as the bowl is tipped. The local container
// may end with this call, because offerContainer takes what it needs for later by value.
void offerBowlful(CFLayer* scene, const Bowlful& bowlful, BowlNode* cup, const Callback<>& back)
{
    const Container container{.z = bowlful.z,
                              .restingPoint = bowlful.restingPoint,
                              .pourPoint = cupPoint + Vec2(170, 210),
                              .body = "res/Sandwich/2/pesto/bowl2.png",
                              .front = "res/Sandwich/2/pesto/bowl1.png",
                              .mask = "res/Sandwich/2/pesto/bowl_shadow.png",
                              .liquid = bowlful.inBowl};
    offerContainer(scene, container, [&bowlful, cup, back](LiquidNode* bowl) {
        playSound(dropSound);
        cup->addContentToMask(createShower("particle/pieceFall.plist", bowlful.falling), "particle1", 1, {0, 0});
        raiseInCup(cup, bowlful.inCup, bowlful.name);
        // The shower gets 1.3 seconds before the bowl leaves. The hints are removed by hand
        // because this path does not go through pourStream, which does it for the oil.
        bowl->run(after(1.3, [bowl, back] {
            hints().removeAllTips();
            putAway(bowl, back);
        }));
    });
}

void offerOliveOil(CFLayer* scene, BowlNode* cup, const Callback<>& back)
{
    offerContainer(scene, oliveOil, [cup, back](LiquidNode* bottle) {
        pourStream(bottle, oilStream("res/Sandwich/2/pesto/oil_landing%d.png"),
                   [bottle, back] { putAway(bottle, back); });
        // Runs right after the stream has started, not at its end, so the oil shows in the cup
        // while the bottle is still pouring.
        raiseInCup(cup, "res/Sandwich/2/pesto/blender_olive.png", "oil");
    });
}

void offerShaker(SaltNode* shaker, Vec2 restingPoint, Vec2 fromCup, const Callback<>& shaken, const Callback<>& back)
{
    // The pour point is set on arrival, so the shaker can't be emptied on its way in. Capturing by
    // value copies shaken and back, whose originals may be gone by then.
    ActionHelper::moveInToSceneBounce(shaker, design(restingPoint), kActionDirectionRight, [=] {
        shaker->setPourWorldPoint(design(cupPoint + fromCup), shaken, [shaker, back] {
            back();
            sendAway(shaker);
        });
    });
}

void offerSpice(Node* layer, const Spice& spice, BowlNode* cup, const Callback<>& back)
{
    // Holding spice by reference works because it is an element of the spices table; a temporary
    // would be gone before the shaker is tipped.
    const auto sprinkle = [&spice, cup] {
        playSound("sound/sound1/add sugar.mp3");
        cup->addContentToMask(createShower("particle/saltParticle.plist", spice.falling), "par2", 3, {80, 100});
        cup->addContentToMask(spice.heap, "Salt", 1, spice.heapPlace);
    };
    offerShaker(layer->add<SaltNode>({}, 3, spice.shaker), spice.restingPoint, {130, 230}, sprinkle, back);
}

// Moves the cloves from dish to cup one by one, after 0.2, 0.4 and 0.6 seconds. The timers run on
// the dish and use it, so it has to exist until the last clove has dropped.
void dropCloves(Node* dish, BowlNode* cup)
{
    playSound(dropSound);
    for (int clove = 0; clove < cloveCount; ++clove)
        dish->run(after(0.2 * (clove + 1), [dish, cup, clove] {
            // The tag is the clove's index, set in offerGarlic, and also picks its place in the
            // cup.
            dish->getChildByTag(clove)->removeFromParent();
            cup->addContentToMask("res/Sandwich/2/pesto/blender_garlic1.png", "Salt", 1, clovesInCup[clove]);
        }));
}

// The plate is a SaltNode like the shakers, so it can share their path through offerShaker; just
// the action on tipping differs.
void offerGarlic(Node* layer, BowlNode* cup, const Callback<>& back)
{
    auto* dish = layer->add<SaltNode>({}, 4, "res/Sandwich/2/pesto/garlic_plate.png");
    for (int clove = 0; clove < cloveCount; ++clove) {
        // The cloves lie at x = -37, -7 and 23, with a random height from 15 upwards, so the heap
        // looks a little different each time.
        const Vec2 place{30 * clove - 37, 15 + randomBelow(30)};
        dish->add<Sprite>(place, 3, formatted("res/Sandwich/2/pesto/garlic%d.png", clove + 1))->setTag(clove);
    }
    const auto tipOut = [dish, cup] { dropCloves(dish, cup); };
    offerShaker(dish, {793, 156}, {120, 250}, tipOut, back);
    MakeNodeManager::getInstance()->registerRemoveNode(dish, kActionDirectionRight);
}

} // namespace

void SandwichMakeScene::makePesto()
{
    askForIngredients();
    // Must equal the number of offers below that receive countPart: two bowls, the oil, two spices
    // and the garlic. It is not derived from the tables, so a new entry there needs a change here
    // too.
    pendingParts = 6;
    mixVessel = Blender::createCup();
    // The cup lies at z 1 and the ingredients at 3 to 5, so they pass in front of it. It has to
    // exist before the offers, which capture its pointer.
    addToContentLayer(mixVessel, 1);
    ActionHelper::moveInToSceneExponentialOut(mixVessel, design(cupPoint), kActionDirectionLeft);

    const Callback<> countPart = [this] { showBlender(); };
    for (const Bowlful& bowlful : bowlfuls)
        offerBowlful(this, bowlful, mixVessel, countPart);
    offerOliveOil(this, mixVessel, countPart);
    for (const Spice& spice : spices)
        offerSpice(contentLayer, spice, mixVessel, countPart);
    offerGarlic(contentLayer, mixVessel, countPart);
}

// Called once for each ingredient that is done, in whatever order the player uses them. The calls
// that find the step unfinished do nothing.
void SandwichMakeScene::showBlender()
{
    if (!isStepOver())
        return;
    // The handlers are in place before the blender is assembled, so that no turn of the knob can
    // come before them.
    blender.onStart = [this] { startBlend(); };
    blender.onPause = [this] { pauseBlend(); };
    blender.onResume = [this] { resumeBlend(); };
    blender.assemble(mixVessel);
    MakeNodeManager::getInstance()->registerRemoveNode(mixVessel, kActionDirectionLeft);
}

// The mixture goes in at 99, over the ingredients added at 1 and 3. Its animation is also the
// clock of the step: pictures 2 to 5 at 2 seconds each give eight seconds, and the call at its end
// leads on to the next step.
void SandwichMakeScene::startBlend()
{
    blenderMix = create<Sprite>("res/Sandwich/2/pesto/mix2.png");
    blenderMix->setAnchor({0.62, 0.06});
    mixVessel->addContentToMask(blenderMix, "_inBlender", 99, {34, -126});
    blenderMix->run(sequence(ActionHelper::createAnimate("res/Sandwich/2/pesto/mix%d.png", 2, 5, 2), call([this] {
                                 blender.switchOff();
                                 MakeNodeManager::getInstance()->removeAllRegisterNodes();
                                 showNextStep();
                             })));
    // Runs beside the sequence, as an endless action inside it would keep the final call from
    // being reached.
    blenderMix->run(forever(ActionHelper::createRollJelly()));
}

// Pausing the sprite holds both its wobble and the picture sequence, so the time in which the knob
// rests does not count. The pointer is weak and reads as null before the start and once the sprite
// is gone.
void SandwichMakeScene::pauseBlend()
{
    if (blenderMix)
        blenderMix->pauseActions();
}

void SandwichMakeScene::resumeBlend()
{
    if (blenderMix)
        blenderMix->resumeActions();
}

} // namespace game

// Mayonnaise: two eggs and three bottles, in any order; then stirring.

#include "depends/actions/ActionHelper.h"
#include "depends/hints/TipsUIController.h"
#include "depends/layout/CMVisibleRect.h"
#include "scene/sandwich/SandwichMakeScene.h"
#include "scene/sandwich/SauceTools.h"

namespace game {
namespace {

constexpr Vec2 bowlPoint{291, 254};
// Shared by all three bottles, at (521, 404); the eggs have points of their own.
constexpr Vec2 bottlePourPoint = bowlPoint + Vec2(230, 150);

struct Bottle {
    const char* name;
    Container container;
    Stream stream;
    const char* inBowl;
};

// The entries last as long as the program, which is why the callbacks in `offerBottle` may hold
// references to them.
constexpr Bottle bottles[] = {
    {.name = "vinegar",
     .container = {.z = 5,
                   .restingPoint = {865, 471},
                   .pourPoint = bottlePourPoint,
                   .body = "res/Sandwich/2/mayo/vinegar_bottle1_1.png",
                   .front = "res/Sandwich/2/mayo/vinegar_bottle1.png",
                   .mask = "res/Sandwich/2/mayo/vinegar_shadow.png",
                   .liquid = "res/Sandwich/2/mayo/vinegar.png"},
     .stream = {"res/Sandwich/2/mayo/vinegar%d.png", 1, {-140, -80}},
     .inBowl = "res/Sandwich/2/mayo/bowl_vinger.png"},
    {.name = "mustard",
     .container =
         {.z = 4, .restingPoint = {702, 400}, .pourPoint = bottlePourPoint, .body = "res/Sandwich/2/mayo/mustard.png"},
     .stream = {"res/Sandwich/2/mayo/mustard%d.png", 1, {-110, -60}},
     .inBowl = "res/Sandwich/2/mayo/bowl_mustard.png"},
    {.name = "oil",
     .container = {.z = 3,
                   .restingPoint = {517, 473},
                   .pourPoint = bottlePourPoint,
                   .body = "res/Sandwich/2/mayo/vegetable_oil2.png",
                   .front = "res/Sandwich/2/mayo/vegetable_oil1.png",
                   .mask = "res/Sandwich/2/pesto/olive_oil_shadow.png",
                   .liquid = "res/Sandwich/2/pesto/oil.png"},
     .stream = oilStream("res/Sandwich/2/mayo/oil_landing%d.png"),
     .inBowl = "res/Sandwich/2/mayo/bowl_vegetableoil.png"},
};

// Index 0 takes the pictures of egg1 and rests at x 625, index 1 those of egg2 at x 770.
LiquidNode* bringEgg(Node* layer, int index)
{
    const auto picture = [index](const char* part) {
        return formatted("res/Sandwich/2/mayo/egg%d_%s.png", index + 1, part);
    };
    auto* egg = layer->add<LiquidNode>({}, 10, picture("shell"), "", picture("shadow"), picture("yolk"));
    ActionHelper::moveInToSceneBounce(egg, design(625 + 145 * index, 177), kActionDirectionRight, [egg, index] {
        // Set only when the egg has come in. The points are (291, 384) and (231, 384), so the
        // second egg is cracked further left. No pour callback is given, since `crackEgg` takes
        // over on arrival.
        egg->setPourWorldPoint(design(bowlPoint + Vec2(-60 * index, 130)));
    });
    return egg;
}

void crackEgg(LiquidNode* egg, int index, BowlNode* bowl, const Callback<>& back)
{
    egg->retire(); // pouring it like a bottle would stop the cracking, and the egg would never be counted
    const auto crack = [egg, index, bowl] {
        // The yolk leaves the shell in the same step in which it appears in the bowl. Every egg is
        // built with a mask and a yolk, so there is a liquid to hide.
        egg->getInLiquid()->setVisible(false);
        hints().removeAllTips();
        // The offset is -60 for the first egg and 40 for the second, so the yolks lie side by
        // side, and the index in the name keeps them apart.
        addIngredient(bowl, "res/Sandwich/2/mayo/bowl_eggyolk.png", formatted("egg%d", index), {100 * index - 60, 0});
    };
    egg->run(sequence(rotateTo(0.7, -25), call(crack), after(0.3, [egg, back] { putAway(egg, back); })));
}

// Once tipped, the bottle pours its stream, its content is added to the bowl, and it is put away;
// `back` is handed to that last stage, so the bottle counts only then.
void offerBottle(CFLayer* scene, const Bottle& bottle, BowlNode* bowl, const Callback<>& back)
{
    offerContainer(scene, bottle.container, [&bottle, bowl, back](LiquidNode* node) {
        pourStream(node, bottle.stream, [&bottle, bowl, back, node] {
            addIngredient(bowl, bottle.inBowl, bottle.name);
            putAway(node, back);
        });
    });
}

} // namespace

void SandwichMakeScene::makeMayo()
{
    askForIngredients();
    // Two eggs and three bottles. Each ends in one call of `mixMayo`, so this has to change along
    // with the bottle table or the number of eggs.
    pendingParts = 5;
    addSauceBowl(2);
    ActionHelper::moveInToSceneBounce(sauceBowl, design(bowlPoint), kActionDirectionLeft);
    offerEggs();
    for (const Bottle& bottle : bottles)
        offerBottle(this, bottle, sauceBowl, [this] { mixMayo(); });
}

void SandwichMakeScene::offerEggs()
{
    auto* dish = contentLayer->add<Sprite>({}, 3, "res/frechfries/1/plate.png");
    const Callback<> countEgg = [this, dish] {
        // The plate holds both eggs, so it leaves with the last one.
        if (--eggsLeft == 0)
            sendAway(dish);
        mixMayo();
    };
    // `eggsLeft` falls only when an egg has been put away, so it still holds the full number while
    // this loop runs.
    for (int index = 0; index < eggsLeft; ++index) {
        LiquidNode* egg = bringEgg(contentLayer, index);
        egg->onArrive = [this, egg, index, countEgg] { crackEgg(egg, index, sauceBowl, countEgg); };
    }
    ActionHelper::moveInToSceneBounce(dish, design(695, 137), kActionDirectionRight);
}

// Called after each egg and each bottle, in whatever order they are used; only the call for the
// last part starts the stirring.
void SandwichMakeScene::mixMayo()
{
    if (isStepOver())
        letPlayerStir(this, sauceBowl, "res/Sandwich/2/mayo/bowl_mix%d.png", 10, {269, 254},
                      [this] { showNextStep(); });
}

} // namespace game

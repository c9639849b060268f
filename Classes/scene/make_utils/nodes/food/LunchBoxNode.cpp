/*
 * Composes the lunch box from the food order's choices and runs its two uses. The open box holds
 * the foods between its back and front pictures, places them by a table of shapes, and counts down
 * `foodsLeft` as they report that they are finished. The closed box shows a lid on which a
 * scribble canvas collects paint; `savePaint` writes the result to a file that `initBoxColored`
 * can load in another node. `savedLidIsStale` is shared by all boxes because that file outlives
 * them.
 */
#include "scene/make_utils/nodes/food/LunchBoxNode.h"

#include "depends/component/scribble/ScribbleNode.h"
#include "scene/make_utils/nodes/food/FrenchFriesNode.h"
#include "scene/make_utils/nodes/food/JuiceBottleNode.h"
#include "scene/make_utils/nodes/food/SandwichNode.h"
#include "scene/make_utils/nodes/food/SavedPicture.h"
#include "scene/make_utils/nodes/food/Sticker.h"

#include <algorithm>

namespace game {
namespace {

constexpr const char* lidFileName = "boxCover.png";

struct Slots {
    Vec2 sandwich, juice, fries, fruit;
};

/// A row for each shape. The shapes are five models, each with three layouts of compartments.
constexpr Slots foodSlots[] = {
    {{-127, 0}, {-73, 114}, {97, 128}, {109, -18}},  {{-127, 0}, {-73, 114}, {54, 80}, {122, -25}},
    {{-97, -4}, {-159, 113}, {5, 100}, {132, -6}},

    {{-97, -4}, {-64, 150}, {100, 100}, {110, -37}}, {{-97, -4}, {-64, 150}, {57, 74}, {110, -37}},
    {{-97, -27}, {-64, 150}, {93, 98}, {82, -45}},

    {{-97, -11}, {-95, 128}, {80, 116}, {104, -16}}, {{-97, -11}, {-95, 128}, {53, 80}, {104, -16}},
    {{-80, -8}, {-95, 150}, {99, 110}, {97, -8}},

    {{-116, 18}, {-72, 128}, {83, 128}, {104, -6}},  {{-116, 18}, {-72, 128}, {52, 80}, {104, -6}},
    {{-114, -2}, {-80, 150}, {11, 83}, {121, -7}},

    {{-100, -2}, {-52, 144}, {69, 125}, {97, -30}},  {{-100, -2}, {-72, 144}, {61, 70}, {97, -30}},
    {{-83, -16}, {-72, 144}, {90, 113}, {97, -30}},
};
constexpr int layoutsPerModel = 3;

LunchBoxManager::_lunchBox choices()
{
    return foodOrder().getCurLunchBox();
}

// Shapes count from 1 and rows from 0. Values outside the table are clamped: shape 0 gives row 0,
// and shape 99 gives row 14, the last.
int shapeRow()
{
    return std::clamp<int>(choices().boxShape, 1, std::size(foodSlots)) - 1;
}

// Three neighbouring rows share a model: row 7 is model 7 / 3 + 1 = 3, and its layout is 7 % 3 + 1
// = 2.
int model()
{
    return shapeRow() / layoutsPerModel + 1;
}

std::string boxPicture(int color, const std::string& suffix)
{
    return formatted("res/dec/lunchbox/box%d/box%d_%d%s.png", model(), model(), color, suffix.c_str());
}

// For models 1 and 2 colour 6 stays 6 but colour 7 becomes picture 8; for the other models the
// number is used as it is.
std::string paintedLidPicture(int color)
{
    const bool skipsSeven = model() <= 2; // in the numbering of its lids' pictures
    return boxPicture(skipsSeven && color > 6 ? color + 1 : color, "_close");
}

std::string fruitPicture()
{
    return formatted("res/dec/decoration_fruit/fruit%d.png", choices().fruitIndex);
}

} // namespace

bool LunchBoxNode::initBox(bool closed)
{
    boxSprite = add<Sprite>({0, 0}, 2);
    boxFront = add<Sprite>({0, 0}, topmost);
    if (closed)
        initBoxClosed();
    else
        updateBoxShape();
    return true;
}

// The open box

std::string LunchBoxNode::getOpenBoxPath()
{
    return boxPicture(choices().colorIndex, formatted("_%d", shapeRow() % layoutsPerModel + 1));
}

// Also sets the foods in place, because the slots depend on the shape.
void LunchBoxNode::updateBoxShape()
{
    boxSprite->setPicture(getOpenBoxPath());
    boxFront->setPicture(boxPicture(choices().colorIndex, ""));
    updateFood();
}

// The depths 3 to 6, with the fruit at 5, lie above the back of the box at 2 and below `boxFront`.
void LunchBoxNode::addFoods()
{
    sandwichNode = SandwichNode::createWithType(SandwichNode::kSandwichTypePiece);
    sandwichNode->setContentSize({600, 600});
    sandwichNode->setScale(0.5);
    addChild(sandwichNode, 6);

    juiceNode = add<JuiceBottleNode>({}, 3);
    juiceNode->showLid(false);
    juiceNode->setScale(0.4);

    friesNode = add<FrenchFriesNode>({}, 4);
    friesNode->setScale(0.4);
}

// Makes the foods at the first call and afterwards only moves them. A `fruitIndex` of -1 means
// that no fruit has been chosen; the fruit's sprite is made once there is one.
void LunchBoxNode::updateFood()
{
    if (!sandwichNode)
        addFoods();
    if (!fruitSprite && choices().fruitIndex != -1)
        fruitSprite = add<Sprite>({}, 5, fruitPicture());

    const Slots& slots = foodSlots[shapeRow()];
    // The sandwich's middle is at (210, 175) in its own space, which is (105, 87.5) at scale 0.5.
    // Subtracting that puts the middle on the slot, so this offset must change along with the
    // scale or `SandwichNode::middle`.
    sandwichNode->setPosition(slots.sandwich - Vec2(105, 87.5));
    juiceNode->setPosition(slots.juice);
    friesNode->setPosition(slots.fries + Vec2(0, 30));
    if (fruitSprite)
        fruitSprite->setPosition(slots.fruit);
}

void LunchBoxNode::updateFruit()
{
    if (choices().fruitIndex == -1)
        return;
    // Makes sure that `fruitSprite` exists before its picture is set.
    updateFood();
    fruitSprite->setPicture(fruitPicture());
}

void LunchBoxNode::showLid()
{
    auto* lid = add<Sprite>({}, 0, boxPicture(choices().colorIndex, "_open"));
    lid->setPosition({0, lid->getContentSize().height});
}

// Set `biteCallback` before this call: the sandwich and the fries get a copy of it, while the
// fruit reads the member at each bite.
void LunchBoxNode::enableEat()
{
    if (!expect(sandwichNode != nullptr, "only an open lunch box can be eaten"))
        return;
    const auto finished = [this] { checkEatDone(); };
    sandwichNode->enableEat(biteCallback, finished);
    friesNode->enableEat(biteCallback, finished);
    juiceNode->enableDrink({}, finished);
    if (!fruitSprite)
        return;
    // The count starts with the three main foods, so a fruit makes it four.
    ++foodsLeft;
    const auto bite = [this](const Touch& touch) {
        biteCallback(touch);
        playBiteSound();
    };
    makeEdible(fruitSprite, "eatComp1", bite, finished);
}

// Calls back when the count reaches zero: at the third report without a fruit, at the fourth with
// one.
void LunchBoxNode::checkEatDone()
{
    if (--foodsLeft == 0)
        eatenCallback();
}

void LunchBoxNode::resetEat()
{
    if (!sandwichNode)
        return;
    sandwichNode->resetEat();
    friesNode->resetEat();
    juiceNode->resetDrink();
    foodsLeft = mainFoodCount;
    // Counts the fruit only if it had been made edible. One that had not is counted by `enableEat`
    // instead.
    if (makeWholeAgain(fruitSprite))
        ++foodsLeft;
}

// The closed box

void LunchBoxNode::initBoxClosed()
{
    boxSprite->setPicture(boxPicture(1, "_close"));
}

// The stale flag is checked first, so that a lid left by an earlier save is not shown after a
// failed one.
void LunchBoxNode::initBoxColored()
{
    if (Texture* lid = savedLidIsStale ? nullptr : loadSavedPicture(lidFileName, "box_colored"))
        boxSprite->setTexture(lid);
    else
        initBoxClosed();
}

// The sticker is put on this node and not on `boxSprite`, which keeps it out of the picture that
// `savePaint` takes.
void LunchBoxNode::updateSticker()
{
    Sticker::putOn(this, choices().stickerIndex, LunchBoxManager::kPaintLunchBox, {0, 60}, 1.6);
}

void LunchBoxNode::updatePaint(int colorNumber)
{
    if (!coat)
        addCoat();
    coat->useTarget(paintedLidPicture(colorNumber));

    // The old detector goes first, so that one finger stroke is not painted twice.
    if (paintTouch)
        removeComponent(paintTouch);
    paintTouch = ComponentTouchMove::attachDetector(this);
    paintTouch->setName("cTouch");
    paintTouch->onMoved = [this](const Touch& touch) { coat->paint(touch.location, touch.location + touch.delta()); };
}

// The coat takes its size from the lid's present picture, so the closed lid must be showing. As a
// child of `boxSprite` it is drawn into the saved picture.
void LunchBoxNode::addCoat()
{
    const Size lid = boxSprite->getContentSize();
    coat = boxSprite->add<ScribbleNode>(lid.middle(), 10, lid);
    coat->useBrush("res/solid_brush.png", Scribble::kBrushSolid, 1);
}

void LunchBoxNode::savePaint(const SaveCallback& done)
{
    const Size lid = boxSprite->getContentSize();
    auto* canvas = create<RenderTexture>(lid);
    canvas->paint(boxSprite, Transform::of(lid.middle()));
    const std::string path = canvas->saveToFile(lidFileName);
    // Set before `done` runs, so that a box made inside the callback already sees the right state.
    savedLidIsStale = path.empty();
    done(canvas, path);
}

} // namespace game

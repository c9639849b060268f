/*
 * Holds the pictures and places of the three foods' step maps, and the small looping animations
 * that hint at a stage's work. The table in `of` ties them together: a stage's row points to its
 * hint function, which takes the stage's picture and hangs moving sprites on it. The hints keep no
 * state; their endless actions live on children of the picture.
 */
#include "scene/make_utils/nodes/StepMapLayout.h"

#include "depends/actions/ActionHelper.h"

#include <array>

namespace game {
namespace {

Sprite* addHint(Sprite* picture, const std::string& file, Vec2 place)
{
    return picture->add<Sprite>(place, 0, "res/choose/" + file);
}

// The jump back to `from` opens each round, so the sprite strokes one way only and rests half a
// second at the end.
Action* strokes(Vec2 from, Vec2 to)
{
    return forever(sequence(placeAt(from), moveTo(0.3, to), delay(0.5)));
}

// The anchor is the point the knife turns about, so changing it also shifts the picture.
void hintAtSpreading(Sprite* picture)
{
    Sprite* knife = addHint(picture, "sandwich/1_1.png", {156, 32});
    knife->setAnchor({0.87, 0.22});
    knife->run(forever(sequence(rotateTo(0.3, 18), rotateTo(0.4, 0), delay(0.7))));
}

// The return takes no time, so only the downward cut is seen.
void hintAtSlicing(Sprite* picture)
{
    Sprite* knife = addHint(picture, "sandwich/2_1.png", {59, 30});
    knife->setAnchor({0.2, 0.17});
    knife->run(forever(sequence(rotateTo(0.6, 20), rotateTo(0, 0), delay(0.7))));
}

void hintAtWashing(Sprite* picture)
{
    Action* splash = together(scaleTo(0.3, 1), moveTo(0.3, {100, 100}));
    addHint(picture, "chips/1_1.png", {100, 100})
        ->run(forever(sequence(scaleTo(0, 0, 1), placeAt({100, 200}), splash, delay(0.5))));
}

void hintAtCuttingPotato(Sprite* picture)
{
    addHint(picture, "chips/2_1.png", {100, 100})->run(strokes({100, 100}, {124, 49}));
}

void hintAtFrying(Sprite* picture)
{
    for (const int index : {0, 1}) {
        Action* wait = sequence(placeAt({100, 100}), scaleTo(0, 0), fadeIn(0), delay(0.2 + 0.5 * index));
        Action* rise = together(moveTo(0.3, {100, 130}), fadeOut(0.3));
        addHint(picture, formatted("chips/3_%d.png", index + 1), {100, 100})
            ->run(forever(sequence(wait, ActionHelper::createScalePop(), rise, delay(0.7))));
    }
}

void hintAtCuttingFruit(Sprite* picture)
{
    addHint(picture, "juice/1_1.png", {96, 132})->run(strokes({96, 132}, {109, 117}));
}

// Opacity 0 hides the fruit during the first wait; in later rounds the fade of `drop` has already
// done so.
void hintAtBlending(Sprite* picture)
{
    for (const int index : {0, 1}) {
        Sprite* fruit = addHint(picture, formatted("juice/2_%d.png", index + 1), {100, 150});
        Action* drop = together(moveTo(0.4, {100, 100}), fadeOut(0.4));
        fruit->setOpacity(0);
        fruit->run(forever(sequence(placeAt({100, 150}), delay(0.3 + 0.2 * index), fadeIn(0), drop)));
    }
}

} // namespace

// The rows must keep the order of `FoodStep`, whose value is the index. Icon numbers are not
// indices: the sandwich's third stage has icon 4.
const StepMapLayout& StepMapLayout::of(StepChooseNode::FoodStep food)
{
    static const std::array<StepMapLayout, 3> layouts{{
        {"sandwich",
         {{1, {445, 545}, {443, 556}, hintAtSpreading},
          {2, {280, 375}, {241, 374}, hintAtSlicing},
          {4, {464, 183}, {458, 200}, nullptr}},
         {{1, {271, 561}}, {3, {269, 175}}}},
        {"chips",
         {{1, {445, 531}, {443, 545}, hintAtWashing},
          {2, {242, 467}, {215, 477}, hintAtCuttingPotato},
          {3, {248, 252}, {229, 266}, hintAtFrying},
          {4, {464, 183}, {458, 200}, nullptr}},
         {{1, {297, 584}}, {2, {132, 368}}, {3, {287, 156}}}},
        {"juice",
         {{1, {445, 545}, {443, 545}, hintAtCuttingFruit},
          {2, {280, 375}, {241, 374}, hintAtBlending},
          {4, {464, 183}, {448, 196}, nullptr}},
         {{1, {271, 561}}, {3, {269, 175}}}},
    }};
    return layouts[food];
}

} // namespace game

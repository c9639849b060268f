/*
 * Runs the cutting of three potatoes as a chain of callbacks. A potato dropped on the board locks
 * the others and becomes a stack of slices; cutFries and sliceDone take turns until the stack is
 * gone, then cutStick calls itself until the sticks are done. Both rounds count `cutIndex` down
 * from `firstCut` to 0, so it has to be reset before each. When a pile lands, `potatoesLeft` drops
 * by one, and either the waiting potatoes are unlocked or the full plate is presented.
 */
#include "scene/fries/FriesCutScene.h"

#include "depends/audio/CMAudioUtil.h"
#include "depends/hints/TipsUIController.h"
#include "depends/layout/CMVisibleRect.h"
#include "depends/scenes/SceneManager.h"
#include "scene/fries/ComponentCarry.h"
#include "scene/fries/FriesFryScene.h"
#include "scene/make_utils/KnifeCut.h"

namespace game {
namespace {

enum Depth { TablewareZ = 2, PotatoZ, StackZ = 5, PiecesZ = 10 };

constexpr int sliceCount = 5;
constexpr std::array<Vec2, 4> slicePoints{{{-76.5, 15}, {-45.5, 40}, {3.5, 53}, {45.5, 55}}};
constexpr std::array<Vec2, 4> stickPoints{{{48, 137}, {104, 159}, {178, 155}, {217, 143}}};

constexpr const char* platePicture = "res/frechfries/1/plate.png";

void slideAway(Node* slice, Callback<> gone)
{
    slice->run(sequence(moveBy(0.3, {40, 0}), call(std::move(gone)), removeSelf()));
}

} // namespace

bool FriesCutScene::init()
{
    return initStage(1, [this] { step(); });
}

// Choosing a potato

void FriesCutScene::step()
{
    for (int index = 0; index < potatoesLeft; ++index)
        bringPotato(index);
    // The plate comes after its potatoes but lies beneath them, because the depth decides and
    // PotatoZ is above TablewareZ.
    potatoPlate = flyIn(platePicture, {141, 119}, TablewareZ, kActionDirectionLeft, [this] {
        showBoardHint();
        playSound("sound/voice over1/food_fries/cut 3 potatoes.mp3");
    });
    stickPlate = flyIn(platePicture, {161, 326}, TablewareZ, kActionDirectionLeft);
    board = flyIn("res/frechfries/2/board.png", {641, 216}, TablewareZ, kActionDirectionRight);
}

void FriesCutScene::bringPotato(int index)
{
    const Vec2 home{106 + 40 * index, 144};
    Sprite* potato = flyIn("res/frechfries/1/potato1.png", home, PotatoZ, kActionDirectionLeft);
    potato->setTag(index);
    scatter(potato);
    // flyIn converts design points itself, while offer wants a point in the parent's space, so
    // `home` is converted here only.
    potato->attach<ComponentCarry>()->offer(
        design(home), [this, potato](const Touch& touch) { return dropPotato(potato, touch.location); });
    potatoes.push_back(potato);
}

bool FriesCutScene::dropPotato(Sprite* potato, Vec2 finger)
{
    hints().removeAllTips();
    // The finger decides, not the potato's own position, so a potato held at its edge counts as
    // soon as the finger is over the board.
    if (!board->boxContains(finger))
        return false;
    potatoOnBoard(potato);
    return true;
}

void FriesCutScene::potatoOnBoard(Sprite* potato)
{
    potato->setVisible(false);
    // The used potato leaves the list before the loop, so only the waiting ones are locked here
    // and unlocked again in pileLanded. That keeps a second potato off the board while one is
    // being cut.
    std::erase(potatoes, potato);
    for (const Sprite* waiting : potatoes)
        ComponentCarry::of(waiting).lock();
    if (potatoes.empty())
        ActionHelper::moveOutofSceneAndRemoveSelf(potatoPlate, kActionDirectionLeft);
    initCut();
}

Sprite* FriesCutScene::addKnife(Node* food, Vec2 point) const
{
    // The depth rises as the cuts move left, which keeps the knife level with the slice it cuts
    // off and below the next one. At `cutIndex` 2 the knife has depth 1, like the slice tagged 3,
    // while the slice tagged 2 has depth 2.
    auto* knife = food->add<Sprite>(point, firstCut - cutIndex, kitchenKnifePicture);
    knife->setScale(0.5);
    return knife;
}

// Slices

void FriesCutScene::initCut()
{
    auto* stack = contentLayer->add<Node>(design(469, 295), StackZ);
    for (int number = 1; number <= sliceCount; ++number) {
        const std::string picture = formatted("res/frechfries/2/cut_1/potato%d.png", number);
        // Picture 1 gets tag 0 and depth 4, picture 5 gets tag 4 and depth 0. The cuts start with
        // the highest tag, so each takes the rearmost slice left.
        stack->addChild(create<Sprite>(picture), sliceCount - number, number - 1);
    }
    cutIndex = firstCut;
    cutFries(slicePoints, stack);
}

void FriesCutScene::cutFries(const CutPoints& points, Node* stack)
{
    Sprite* knife = addKnife(stack, points[cutIndex] + Vec2(46, 0));
    awaitKnifeCut(knife, 130, [this, points, stack, knife] {
        // A cut at `cutIndex` frees the slice with the next higher tag: the first cut, at 3, sends
        // off tag 4. The index must not change before sliceDone, which runs once the slice has
        // slid away.
        slideAway(stack->getChildByTag(cutIndex + 1), [this, points, stack, knife] {
            knife->removeFromParent();
            sliceDone(points, stack);
        });
    });
}

void FriesCutScene::sliceDone(const CutPoints& points, Node* stack)
{
    // The four cuts show pieces 0 to 3, since `cutIndex` runs from 3 down to 0.
    showPotatoCutPieces(firstCut - cutIndex);
    if (--cutIndex >= 0) {
        cutFries(points, stack);
        return;
    }
    logDebug("cut over");
    // Four cuts make five slices, so the one tagged 0 is left over. It slides away without a cut
    // and brings up piece 4, which starts the sticks.
    slideAway(stack->getChildByTag(0), [this] { showPotatoCutPieces(sliceCount - 1); });
}

void FriesCutScene::showPotatoCutPieces(int number)
{
    const std::string picture = formatted("res/frechfries/2/cut_1/piece_%d.png", number);
    // The sprite is created for a potato's first slice and only changes its picture after that.
    // stickCutOver sets it back to null for the next potato.
    if (!cutPieces) {
        cutPieces = place(picture, {772, 255}, PiecesZ);
        cutPieces->setOpacity(0);
        cutPieces->run(fadeIn(0.3));
    }
    cutPieces->setPicture(picture);
    if (number == sliceCount - 1)
        cutToSticks();
}

// Sticks

void FriesCutScene::cutToSticks()
{
    cutPieces->run(moveTo(0.3, design(495, 233)));
    cutIndex = firstCut;
    cutStick(stickPoints, cutPieces);
}

void FriesCutScene::cutStick(const CutPoints& points, Sprite* pieces)
{
    // The knife is a child of the pieces, so it travels along while cutToSticks is still moving
    // them.
    Sprite* knife = addKnife(pieces, points[cutIndex]);
    awaitKnifeCut(knife, pieces->getContentSize().height - 10, [this, points, pieces, knife] {
        knife->removeFromParent();
        // Counts this cut too: 1 at `cutIndex` 3 and 4 at `cutIndex` 0, matching the numbers of
        // the pictures.
        const int cutsMade = firstCut + 1 - cutIndex;
        pieces->setPicture(formatted("res/frechfries/2/cut_2/cut2_%d.png", cutsMade));
        growStickPile(cutsMade);
        if (--cutIndex >= 0)
            cutStick(points, pieces);
        else
            stickCutOver();
    });
}

void FriesCutScene::growStickPile(int cutsMade)
{
    const std::string picture = formatted("res/frechfries/2/cut_2/potato%d.png", cutsMade);
    if (!stickPile) {
        stickPile = place(picture, {670, 255}, PiecesZ);
        // The tag keeps the pile's number after `potatoesLeft` has moved on; presentSticks needs
        // it to space the piles. The first pile gets tag 3 and a turn of -10 degrees, the last
        // gets tag 1 and 10 degrees.
        stickPile->setTag(potatoesLeft);
        stickPile->setRotation(10 * (2 - potatoesLeft)); // fanned out, the three do not look like copies
        stickPile->setOpacity(0);
        stickPile->run(together(fadeIn(0.3), moveBy(0.3, {130, 0})));
    }
    stickPile->setPicture(picture);
}

void FriesCutScene::stickCutOver()
{
    std::exchange(cutPieces, nullptr)->removeFromParent();
    // The piles land side by side at x 120, 150 and 180.
    stickPile->run(sequence(moveTo(0.6, design(210 - 30 * potatoesLeft, 380)), call([this] { pileLanded(); })));
}

void FriesCutScene::pileLanded()
{
    // The null makes growStickPile start a fresh pile for the next potato.
    finishedPiles.push_back(std::exchange(stickPile, nullptr));
    if (--potatoesLeft < 1) {
        presentSticks();
        return;
    }
    showBoardHint();
    for (const Sprite* waiting : potatoes)
        ComponentCarry::of(waiting).unlock();
}

void FriesCutScene::presentSticks()
{
    logDebug("====step finish=====");
    ActionHelper::moveOutofSceneAndRemoveSelf(board, kActionDirectionRight);
    present(stickPlate, 2.15, 0.2, [] { sceneManager().replaceWithTransition(pageTurnTo(FriesFryScene::scene())); });
    const auto hop = [](double height) { return sequence(delay(0.4), jumpInPlace(0.4, height, 1)); };
    // The piles are not children of the plate, so they repeat its move and its doubling in the
    // same 0.7 seconds to stay on it. Tags 3, 2 and 1 put them at x 440, 470 and 500.
    for (Sprite* pile : finishedPiles)
        pile->run(sequence(together(moveTo(0.7, design(530 - 30 * pile->getTag(), 445)), scaleTo(0.7, 2)), hop(40),
                           hop(60), hop(80)));
}

} // namespace game

// The four sticks, and the two cuts between them.

#include "depends/actions/ActionHelper.h"
#include "depends/actions/SpriteTextureRectTo.h"
#include "depends/hints/TipsUIController.h"
#include "scene/make_utils/Swipe.h"
#include "scene/make_utils/nodes/food/SandwichNode.h"
#include "scene/make_utils/nodes/tools/CutterGuideLine.h"

namespace game {
namespace {

// Indexed by slot and measured from the layer's origin. Ghosts, standing sticks and the pressed
// sticks of the cutting view all use these places, so a stick stays put from one view to the next.
constexpr Vec2 slotPlaces[] = {{4, 148}, {134, 213}, {-24, 313}, {-144, 251}};
constexpr int noSlot = -1;
constexpr double pressDepth = 95;

// Counting on from the given values, the cover half gets 7. A stick of `stickZ` below that is
// hidden behind the bread, while 10 and 11 lie in front of the guide too.
enum Depth { EarlierCutZ, SunkKnifeZ = 6, CoverHalfZ, GuideZ = 9 };

// Both directions have to pass 10: (30, -20) counts, but the steep (5, -40) does not.
bool isSwipeDownRight(Vec2 way)
{
    return way.x > 10 && way.y < -10;
}

} // namespace

/// One of the two cuts, in the space of `stickLayer`. The cover half lies over the knife, which thus seems to be
/// inside the bread.
struct SandwichNode::Diagonal {
    double guideRotation;
    Vec2 guidePlace;
    // A member pointer rather than a path, because the picture depends on the order at the time of
    // the cut.
    std::string (LunchBoxManager::*coverHalf)() const;
    // Indexed by slot. It differs between the cuts, since each cover half hides other sticks.
    std::array<int, slotCount> stickZ;
    double knifeRotation;
    bool knifeFlipped;
    Vec2 knifePlace;
    bool (*isSwipe)(Vec2);
    // The knife jumps here when the swipe is recognised, wherever its flight had got to, and then
    // glides to `strokeEnd`.
    Vec2 strokeStart;
    Vec2 strokeEnd;
};

// Builds the ghosts once; later calls change nothing. Lower slots are drawn in front: slot 0 gets
// z 4 and slot 3 gets z 1.
void SandwichNode::showStickShadow()
{
    if (caseLayer)
        return;
    caseLayer = add<Node>(middle, 10);
    for (int slot = 0; slot < slotCount; ++slot) {
        auto* ghost = caseLayer->add<Sprite>(slotPlaces[slot], slotCount - slot, "res/Sandwich/6/case.png");
        ghost->setTag(slot);
        ghost->setScale(0.6);
        stickCases.push_back(ghost);
    }
}

void SandwichNode::showStick(int number, Vec2 worldPoint, const Callback<>& placed, Callback<> pressedSome,
                             Callback<> pressedAll)
{
    const int slot = findFreeSlot(worldPoint);
    // A drop beside the free slots, or one made before the last stick is pressed in, is refused
    // without a word: `placed` is not called, which is how the caller can tell.
    if (slot == noSlot || stickWaiting)
        return;
    fillSlot(slot, number);
    placed();
    auto* stick = caseLayer->add<Sprite>(slotPlaces[slot], slotCount - slot, getStickPath(number));
    stick->setTag(slot);
    stick->setOpacity(0);
    stick->run(fadeIn(0.3));
    sticks.push_back(stick);
    // The new stick is already counted, so the first three report to `pressedSome` and the fourth
    // to `pressedAll`, in whatever order the slots are filled.
    if (std::ssize(sticks) < slotCount)
        return awaitPress(stick, std::move(pressedSome));
    awaitPress(stick, [pressedAll = std::move(pressedAll)] {
        logDebug("stepOver");
        pressedAll();
    });
}

// Until `showStickShadow` has run there are no ghosts, the loop has no turns and the answer is
// `noSlot`. Where two areas overlap, the lower slot wins.
int SandwichNode::findFreeSlot(Vec2 worldPoint) const
{
    const Vec2 point = foodNode->toLocal(worldPoint);
    for (int slot = 0; slot < std::ssize(stickCases); ++slot)
        if (stickHitRects[slot] != Rect() && stickHitRects[slot].contains(point))
            return slot;
    return noSlot;
}

void SandwichNode::fillSlot(int slot, int number)
{
    stickSlots[slot] = number;
    // An empty area marks the slot as taken; `findFreeSlot` skips it from now on.
    stickHitRects[slot] = {};
    stickCases[slot]->run(fadeOut(0.3));
    if (slot == 0) { // the quarter that becomes the finished piece
        // The food is changed as a copy and has to be written back to reach the order.
        auto sandwich = foodOrder().getSandwichFood();
        sandwich.stickIndex = number;
        foodOrder().setSandwichFood(sandwich);
    }
}

void SandwichNode::awaitPress(Sprite* stick, Callback<> pressed)
{
    stickWaiting = true;
    hints().showDownTip(stick, stick->getContentSize().middle());
    awaitSwipe(stick, isSwipeDown, [this, stick, pressed = std::move(pressed)] {
        hints().removeAllTips();
        // The flag is cleared only after the stick has sunk, yet before `pressed` runs, so that
        // the callback finds the next stick already allowed.
        stick->run(sequence(create<SpriteTextureRectTo>(0.3, pressedRect(stick)),
                            call([this] { stickWaiting = false; }), call(pressed)));
    });
}

// Leaves out the part that is stuck in the bread: of a stick 300 high, 205 remain.
Rect SandwichNode::pressedRect(const Sprite* stick)
{
    const Size size = stick->getContentSize();
    return {0, 0, size.width, size.height - pressDepth};
}

Sprite* SandwichNode::createPressedStick(int number)
{
    auto* stick = create<Sprite>(getStickPath(number));
    stick->setTextureRect(pressedRect(stick));
    return stick;
}

// Shows one cut, and through the knife's callback leads on by itself: cut 0 ends in cut 1, and cut
// 1 in `onCutDone`. All four slots must be filled, for their numbers are read here.
void SandwichNode::showCutNode(int cutNumber)
{
    // Static because the swipe callback of `bringKnife` keeps a reference to the entry long after
    // this call has returned.
    static constexpr Diagonal diagonals[] = {
        {.guideRotation = 55,
         .guidePlace = {-30, 130},
         .coverHalf = &LunchBoxManager::getBreadRightCoverPath,
         .stickZ = {11, 10, 4, 3},
         .knifeRotation = 62,
         .knifeFlipped = false,
         .knifePlace = {-99, 276},
         .isSwipe = isSwipeDown,
         .strokeStart = {-87, 246},
         .strokeEnd = {-455, -5}},
        {.guideRotation = -55,
         .guidePlace = {7, 141},
         .coverHalf = &LunchBoxManager::getBreadLeftCoverPath,
         .stickZ = {11, 5, 6, 10},
         .knifeRotation = 102,
         .knifeFlipped = true,
         .knifePlace = {71, 310},
         .isSwipe = isSwipeDownRight,
         .strokeStart = {71, 310},
         .strokeEnd = {410, 23}},
    };
    if (!expect(cutNumber == 0 || cutNumber == 1, "a sandwich is cut twice"))
        return;
    const Diagonal& diagonal = diagonals[cutNumber];
    clearCutView();
    if (cutNumber == 1)
        stickLayer->add<Sprite>(coverPlace - middle, EarlierCutZ, "res/Sandwich/bread/first_cut.png");
    bringKnife(diagonal, [this, cutNumber] { cutNumber == 0 ? showCutNode(1) : onCutDone(); });
    for (int slot = 0; slot < slotCount; ++slot) {
        // Listed in `sticks` again, so that the next `clearCutView` forgets them together with the
        // layer's other children.
        sticks.push_back(createPressedStick(stickSlots[slot]));
        sticks.back()->setPosition(slotPlaces[slot]);
        stickLayer->addChild(sticks.back(), diagonal.stickZ[slot]);
    }
    stickLayer->add<Sprite>({6, 127}, CoverHalfZ, (foodOrder().*diagonal.coverHalf)());
}

void SandwichNode::clearCutView()
{
    // The standing sticks of `showStick` are children of `caseLayer`, which clearing `stickLayer`
    // would not reach. They are taken off before the layer is cleared, and the list is left empty
    // for the new ones.
    for (Sprite* stick : std::exchange(sticks, {}))
        stick->removeFromParent();
    stickLayer->removeAllChildren();
}

void SandwichNode::bringKnife(const Diagonal& diagonal, Callback<> cutThrough)
{
    auto* guide = stickLayer->add<CutterGuideLine>(diagonal.guidePlace, GuideZ);
    guide->setScale(1, 2.3);
    guide->setRotation(diagonal.guideRotation);
    guide->start();

    // Added before the cover half, it is drawn beneath it even while it flies in.
    auto* knife = stickLayer->add<Sprite>({}, CoverHalfZ, "res/Sandwich/4/knife.png");
    knife->setRotation(diagonal.knifeRotation);
    knife->setFlippedY(diagonal.knifeFlipped);
    const auto sinkIn = [knife] { knife->setZOrder(SunkKnifeZ); };
    ActionHelper::moveInToSceneBounce(knife, diagonal.knifePlace, kActionDirectionLeft, sinkIn);

    awaitSwipe(knife, diagonal.isSwipe, [guide, knife, &diagonal, sinkIn, cutThrough = std::move(cutThrough)] {
        guide->removeFromParent();
        knife->stopAllActions(); // it may still be flying in
        // Stopping the flight also drops the call at its end, so the knife is sunk by hand.
        sinkIn();
        knife->setPosition(diagonal.strokeStart);
        // The knife is gone before `cutThrough` runs, which may clear the whole layer for the next
        // cut.
        knife->run(sequence(moveTo(1.5, diagonal.strokeEnd), removeSelf(), call(cutThrough)));
    });
}

} // namespace game

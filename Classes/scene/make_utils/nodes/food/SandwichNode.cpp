// The sandwich's layers, its fillings and its top slice.

#include "scene/make_utils/nodes/food/SandwichNode.h"

#include "depends/Random.h"
#include "depends/actions/ActionHelper.h"
#include "depends/hints/TipsUIController.h"
#include "engine/host/Host.h"
#include "scene/make_utils/Swipe.h"

namespace game {
namespace {

// Depths within `contentNode`. The sticks' layer is its sibling and lies above all of these.
enum Depth { BottomSliceZ = 1, SauceZ, FillingsZ, TopSliceZ = 5 };

constexpr Vec2 raisedCoverPlace = SandwichNode::middle + Vec2(0, 300);
// The far spots must stay first: `addFoodAnimation` puts the first `farSpotCount` servings into
// `topPieces`.
constexpr std::array<Vec2, 4> landingSpots{{{-137, 98}, {111, 100}, {-164, -55}, {100, -46}}};
constexpr int farSpotCount = 2;
constexpr Vec2 fall{0, -900};

} // namespace

// `showPiece` comes last, when all the layers exist.
bool SandwichNode::initWithType(SandwichType type)
{
    const std::string bread = foodOrder().getBreadPath();
    contentNode = add<Node>({}, 0);
    mainContent = breadBottom = contentNode->add<Sprite>(middle, BottomSliceZ, bread);
    contentNode->setContentSize(breadBottom->getContentSize() * 2);
    addSauce();
    foodNode = contentNode->add<Node>(middle, FillingsZ);
    breadTop = contentNode->add<Sprite>(raisedCoverPlace, TopSliceZ, bread);
    breadTop->setVisible(false);
    stickLayer = add<Node>(middle, 10);
    if (type == kSandwichTypePiece)
        showPiece();
    return true;
}

// The clip is inverted: an empty stencil leaves the whole sauce in sight, and whatever is added to
// the stencil cuts a hole in it.
void SandwichNode::addSauce()
{
    sauceStencil = create<Node>();
    sauceClip = contentNode->add<ClippingNode>(middle, SauceZ, sauceStencil);
    sauceClip->setInverted(true);
    sauceClip->add<Sprite>({3, 28}, 0, foodOrder().getSaucePath());
}

void SandwichNode::addFoodAnimation(const LunchBoxManager::_cutFood& food, Callback<> done)
{
    srand48(static_cast<long>(host().getWallTime()));
    for (int index = 0; index < std::ssize(landingSpots); ++index) {
        Sprite* serving = addServing(food.foodName, landingSpots[index]);
        const bool last = index + 1 == std::ssize(landingSpots);
        serving->run(sequence(delay(0.2 * index), moveBy(0.3, fall), last ? after(1.5, done) : nullptr));
        if (index < farSpotCount)
            topPieces.push_back(serving);
    }
}

// Starts the serving 900 above its goal, which the move by `fall` then reaches exactly. With spot
// (-137, 98) and scatter (10, 20) it starts at (-127, 1018) and lands at (-127, 118).
Sprite* SandwichNode::addServing(const std::string& foodName, Vec2 landingSpot)
{
    const bool leaf = foodName == "lettuce";
    const Vec2 scatter{randomBelow(65), randomBelow(55)};
    const std::string picture = "res/Sandwich/4/" + foodName + (leaf ? "0.png" : ".png");
    auto* serving = foodNode->add<Sprite>(landingSpot + scatter - fall, 0, picture);
    serving->setRotation(randomBelow(40));
    serving->setScale(leaf ? 0.5 : 1);
    return serving;
}

// The swipe is awaited only once the slice has bounced in. The check also clears the tips, even
// for a swipe that goes the wrong way.
void SandwichNode::showCover(Callback<> pressed)
{
    const auto isPress = [](Vec2 way) {
        hints().removeAllTips();
        return isSwipeDown(way);
    };
    const auto pressDown = [this, pressed = std::move(pressed)] { pressCoverDown(pressed); };
    hints().showDownTip(this, middle + Vec2(0, 200));
    breadTop->setVisible(true);
    ActionHelper::moveInToSceneBounce(breadTop, raisedCoverPlace, kActionDirectionUp,
                                      [this, isPress, pressDown] { awaitSwipe(breadTop, isPress, pressDown); });
}

// With fillings the sag is 0 and the slice stops at `coverPlace`, height 295. Without them it
// drops 42 further, to 253, to meet the bread; then both slices and the sauce are raised by 42,
// which brings the top one to 295 again. `foodNode` can stay put, as it is empty in that case.
void SandwichNode::pressCoverDown(Callback<> pressed)
{
    const Vec2 sag = getCoverSag();
    // The sticks and the knife have their places on a top slice at `coverPlace`.
    const auto meetSticks = [this, sag] {
        for (Node* layer : std::initializer_list<Node*>{breadBottom, sauceClip, breadTop})
            layer->setPosition(layer->getPosition() + sag);
    };
    // The layers are shifted before `pressed` runs, so the caller finds the top slice in its final
    // place.
    breadTop->run(sequence(moveTo(0.5, coverPlace - sag), call(meetSticks), call(std::move(pressed))));
}

} // namespace game

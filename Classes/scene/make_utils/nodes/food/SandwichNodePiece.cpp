// The finished piece: the saved fillings that it is built from, and eating it.

#include "engine/storage/Files.h"
#include "scene/make_utils/nodes/food/Eating.h"
#include "scene/make_utils/nodes/food/SandwichNode.h"
#include "scene/make_utils/nodes/food/SavedPicture.h"

namespace game {
namespace {

// One fixed name for all sandwiches, so that each save replaces the picture of the one before.
constexpr const char* fillingsFile = "sandwich_foodNode.png";
constexpr Size fillingsSize{1130, 764};
constexpr Vec2 fillingsOrigin{544, 367};

/// The last sandwich had no fillings, or saving them failed: then a file that could be neither replaced nor removed
/// belongs to an earlier one.
bool nothingSaved = false;
/// Of all sandwiches.
int biteCounter = 0;

void setAllVisible(const std::vector<Sprite*>& sprites, bool visible)
{
    for (Sprite* sprite : sprites)
        sprite->setVisible(visible);
}

} // namespace

void SandwichNode::saveFoodNode(const Callback<void(RenderTexture*, const std::string&)>& saved)
{
    auto* picture = create<RenderTexture>(fillingsSize);
    // The cover must not get into the picture, because `showPiece` lays bread of its own over the
    // saved fillings.
    setAllVisible(topPieces, false);
    // The shift depends on where `foodNode` stands now, so the fillings land on the same spot of
    // the picture from any place: with the node at (500, 300) it is (44, 67).
    picture->paint(foodNode, Transform::of(fillingsOrigin - foodNode->getPosition()));
    setAllVisible(topPieces, true);

    const std::string path = picture->saveToFile(fillingsFile);
    // An empty sandwich is still saved and reported; the flag alone keeps its picture from being
    // loaded.
    nothingSaved = path.empty() || !hasFillings();
    if (path.empty())
        files::remove(files::getWritablePath() + fillingsFile);
    else
        saved(picture, path);
}

void SandwichNode::showPiece()
{
    showSavedFillings();
    const Vec2 sag = getCoverSag();

    const std::string bread = foodOrder().getBreadPiecePath();
    breadBottom->setPicture(bread);
    breadTop->setPicture(bread);
    // The cover and the stick are lowered by the same sag, so that they stay together on a thin
    // sandwich.
    breadTop->setPosition(coverPlace - sag);
    breadTop->setVisible(true);

    sauceStencil->add<Sprite>({}, 0, "res/Sandwich/bread/sandwich_shadow.png")->setScale(0.8, 1);
    sauceClip->setInverted(false);
    sauceClip->setAlphaThreshold(0);

    // -1 stands for a sandwich without a stick. `fillSlot` stores the number when slot 0 is
    // filled.
    if (const int number = foodOrder().getSandwichFood().stickIndex; number != -1) {
        Sprite* stick = createPressedStick(number);
        stick->setPosition(middle + Vec2(4, 188) - sag);
        addChild(stick, topmost);
    }
}

void SandwichNode::showSavedFillings()
{
    foodNode->setScale(0.9);
    foodNode->setPosition(middle + Vec2(0, 60));
    // The flag starts out false, so a file kept from an earlier run of the game is shown as well.
    if (Texture* fillings = nothingSaved ? nullptr : loadSavedPicture(fillingsFile))
        foodNode->add<Sprite>({}, 0, fillings);
}

void SandwichNode::enableEat(Callback<void(const Touch&)> bitten, const Callback<>& finished)
{
    const auto bite = [bitten = std::move(bitten)](const Touch& touch) {
        bitten(touch);
        munch(biteCounter);
    };
    makeEdible(contentNode, "eatComp", bite, finished);
}

void SandwichNode::resetEat()
{
    makeWholeAgain(contentNode);
}

} // namespace game

/*
 * Builds the fries from layered sprites, inside of the box, fries, then box front, and lets the
 * decorating scene swap box, dip and sticker by number. The dip is optional: `saucer` and `sauce`
 * are set together by `addSaucer` and stay null until a dip is chosen, which the other methods
 * allow for.
 */
#include "scene/make_utils/nodes/food/FrenchFriesNode.h"

#include "engine/storage/Files.h"
#include "scene/make_utils/nodes/food/Sticker.h"

namespace game {

constexpr const char* sauceName = "inBowl";

BowlNode* FrenchFriesNode::createSaucer(const std::string& saucePath)
{
    auto* dish = create<BowlNode>("res/dec/sauce/saucer_d.png", "res/dec/sauce/saucer_u.png");
    dish->addContent(saucePath, sauceName, 2, {0, 0});
    dish->setContentVisible(sauceName, {}, true, false);
    return dish;
}

bool FrenchFriesNode::init()
{
    add<Sprite>({0, 0}, 0, "res/frechfries/5/box_inside.png");
    fries = add<Sprite>({0, 0}, 1, "res/frechfries/5/fries_1.png");
    box = add<Sprite>({2, -94}, 2, foodOrder().getFriesBoxPath());
    // When there is no such picture, the node starts without a saucer.
    if (const std::string saucePath = foodOrder().getFriesSaucePath(); files::exists(saucePath))
        addSaucer(saucePath, 3);
    Sticker::putOn(this, foodOrder().getFriesFood().stickerIndex, LunchBoxManager::kPaintFries, {-8, -80}, 2);
    return true;
}

void FrenchFriesNode::addSaucer(const std::string& saucePath, int z)
{
    saucer = createSaucer(saucePath);
    saucer->setPosition(saucerPlace);
    addChild(saucer, z);
    sauce = saucer->getChildByName<Sprite>(sauceName);
}

void FrenchFriesNode::updateBox(int number)
{
    box->setPicture(formatted("res/dec/box/%d.png", number));
}

// The first dip brings its saucer along; later ones only change the picture in it.
void FrenchFriesNode::updateSauce(int number)
{
    const std::string path = formatted("res/dec/sauce/%d.png", number);
    if (saucer)
        sauce->setPicture(path);
    else
        addSaucer(path, 4);
}

// This sprite is separate from the sticker that `init` puts on, and is made at the first call.
void FrenchFriesNode::updateSticker(int number)
{
    if (!extraSticker) {
        extraSticker = add<Sprite>({-8, -120}, 3);
        extraSticker->setScale(2);
    }
    extraSticker->setPicture(formatted("res/dec/Sticker/%d.png", number));
}

// Only a dip that is present now becomes edible. `biteCounter` is static, so the rhythm of the
// voices runs on across all fries nodes.
void FrenchFriesNode::enableEat(const BiteCallback& onBite, const Callback<>& onFinished)
{
    const auto bite = [onBite](const Touch& touch) {
        onBite(touch);
        munch(biteCounter);
    };
    makeEdible(fries, "eatComp1", bite, onFinished);
    if (sauce)
        makeEdible(sauce, "eatComp2");
}

// `sauce` may be null here; `makeWholeAgain` accepts that.
void FrenchFriesNode::resetEat()
{
    makeWholeAgain(fries);
    makeWholeAgain(sauce);
}

} // namespace game

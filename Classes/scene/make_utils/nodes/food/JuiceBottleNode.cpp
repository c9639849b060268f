/*
 * Shows the juice as a sprite behind the bottle's mask and empties the bottle by moving that
 * sprite down. The first touch starts one sequence of moves; lifting the finger pauses it and the
 * next touch resumes it. `firstDrink` tells the two cases apart until `resetDrink` sets it again,
 * and the optional lid is lifted away at the first touch.
 */
#include "scene/make_utils/nodes/food/JuiceBottleNode.h"

#include "depends/audio/SoundConfig.h"
#include "scene/make_utils/nodes/food/Sticker.h"

namespace game {

// Heights of the juice's bottom edge. It sinks 200 in five seconds to `finishedLevel`, where the
// drink counts as finished, then another 200 in one second.
constexpr Vec2 fullLevel{0, -230};
constexpr Vec2 finishedLevel{0, -430};
constexpr Vec2 emptyLevel{0, -630};

// For bottle 2 the body is `res/juice/decoration/3_cup/bottle2/bottle2_2.png`; the cap alone does
// not share the stem.
JuiceBottleNode::Pictures JuiceBottleNode::getPictures(int bottle)
{
    const std::string folder = formatted("res/juice/decoration/3_cup/bottle%d/", bottle);
    const std::string stem = folder + formatted("bottle%d", bottle);
    return {.body = stem + "_2.png",
            .front = stem + "_1.png",
            .mask = stem + "_shadow.png",
            .cap = folder + formatted("bottle_cap%d.png", bottle),
            .whole = stem + ".png"};
}

bool JuiceBottleNode::init()
{
    const LunchBoxManager::_juice juice = foodOrder().getJuiceFood();
    const Pictures pictures = getPictures(juice.bottleIndex);
    bottleBowl = add<BowlNode>({0, 0}, 1, pictures.body, pictures.front);
    bottleBowl->initMaskNode(pictures.mask);

    juiceSprite = create<Sprite>(foodOrder().getJuicePath());
    juiceSprite->setScale(1, 1.7);
    // Anchored at its bottom edge, the juice is stretched upwards only, and its position is the
    // height of that edge.
    juiceSprite->setAnchor({0.5, 0});
    bottleBowl->addContentToMask(juiceSprite, "juice", 1, fullLevel);

    Sticker::putOn(this, juice.stickerIndex, LunchBoxManager::kPaintJuice, {0, -80}, 2);
    return true;
}

// The animated cap starts 300 above its place and moves down by the same amount, so both cases end
// at the origin that `resetDrink` restores.
void JuiceBottleNode::showLid(bool animated)
{
    constexpr Vec2 drop{0, -300};
    lidSprite = create<Sprite>(getPictures(foodOrder().getJuiceFood().bottleIndex).cap);
    bottleBowl->addContent(lidSprite, "lid", topmost, animated ? -drop : Vec2());
    bottleBowl->setContentVisible("lid", {}, true, false);
    if (animated)
        lidSprite->run(moveBy(0.3, drop));
}

void JuiceBottleNode::updateBottle(const std::string& body, const std::string& front, const std::string& mask,
                                   const std::string& cap)
{
    bottleBowl->updateBowlConfig(body, front, mask);
    if (lidSprite)
        lidSprite->setPicture(cap);
}

void JuiceBottleNode::enableDrink(const Callback<>& onStart, const Callback<>& onFinished)
{
    auto* finger = ComponentTouchMove::attachDetector(bottleBowl);
    finger->onBegan = [this, onStart, onFinished](const Touch&) { drink(onStart, onFinished); };
    // A cancelled touch must count as a lifted finger, or the sound would loop on and the juice
    // keep sinking.
    finger->onEnded = finger->onCancelled = [this](const Touch&) { stopDrinking(); };
}

void JuiceBottleNode::drink(const Callback<>& onStart, const Callback<>& onFinished)
{
    cues().playLoopEffect("sound/sound1/drink.mp3");
    juiceSprite->resumeActions();
    // Later touches end here, since the sequence from the first one is merely paused and has been
    // resumed above.
    if (!std::exchange(firstDrink, false))
        return;
    if (lidSprite)
        lidSprite->run(sequence(moveBy(0.3, {0, 100}), hide()));
    onStart();
    juiceSprite->run(sequence(moveTo(5, finishedLevel), call(onFinished), moveTo(1, emptyLevel)));
}

void JuiceBottleNode::stopDrinking()
{
    cues().stopLoopEffect();
    juiceSprite->pauseActions();
    logDebug("%f==========", juiceSprite->getPosition().y);
}

// Stops the old sequence before moving the juice back, or it would go on sinking from the full
// level.
void JuiceBottleNode::resetDrink()
{
    firstDrink = true;
    juiceSprite->stopAllActions();
    juiceSprite->setPosition(fullLevel);
    if (!lidSprite)
        return;
    lidSprite->stopAllActions();
    lidSprite->setPosition({0, 0});
    lidSprite->setVisible(true);
}

} // namespace game

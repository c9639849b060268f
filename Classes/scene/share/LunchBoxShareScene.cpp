/*
 * Plays the lunch box page as a chain in which each step starts the next. The girl's walk ends by
 * sliding a closed box in, a tap on that box springs it open, and the last part of the spring puts
 * an edible box in its place. From then on bites drive the girl's animations, and an emptied box
 * brings the offer to eat again. `lunchBox` changes from the closed node to the open one in
 * initFood(), so code that uses it depends on how far the chain has come.
 */
#include "scene/share/LunchBoxShareScene.h"

#include "depends/actions/ActionHelper.h"
#include "depends/audio/CMAudioUtil.h"
#include "depends/layout/CMVisibleRect.h"
#include "depends/scenes/SceneManager.h"
#include "scene/home/ChooseFoodScene.h"
#include "scene/make_utils/nodes/food/LunchBoxNode.h"

namespace game {

// The closed box is parked at boxPlace - boxSlide, so at x = 581 + 900 = 1481, and the slide of
// -900 takes it back to 581.
constexpr Vec2 boxPlace{581, 168};
constexpr Vec2 boxSlide{-900, 0};
// The closed box ends at this scale and the open one starts at it, so the exchange of the two
// nodes does not show as a jump.
constexpr Vec2 squashed{1.08, 0.7};
constexpr int tableZ = 10;

bool LunchBoxShareScene::init()
{
    if (!SharePage::init())
        return false;
    playSound("sound/voice over1/food_box/final eat page.mp3");
    layTable();
    parkClosedBox();
    walkGirlIn();
    return true;
}

void LunchBoxShareScene::layTable()
{
    contentLayer->add<Sprite>(CMVisibleRect::getCenterOfScene(), 0, "res/eat/eat_bg.png");
    const Vec2 deskFoot = CMVisibleRect::getPosition(480, -100, kBorderNone, kBorderBottom);
    contentLayer->add<Sprite>(deskFoot, tableZ, "res/eat/desk.png")->setAnchor({0.5, 0});
}

void LunchBoxShareScene::parkClosedBox()
{
    lunchBox = contentLayer->add<LunchBoxNode>(design(boxPlace - boxSlide), tableZ, true);
    lunchBox->initBoxColored();
    lunchBox->updateSticker();
}

void LunchBoxShareScene::walkGirlIn()
{
    girl = contentLayer->add<Charactor>(design(-383, -97), 1, "girl");
    girl->walkTo(design(217, -97), 2, [this] {
        girl->playAction("breath");
        slideBoxIn();
    });
}

void LunchBoxShareScene::slideBoxIn()
{
    lunchBox->run(moveBy(0.8, boxSlide));
    auto* tap = ComponentTouchMove::attachDetector(lunchBox);
    tap->onEnded = [this, tap](const Touch&) {
        // Without this a second tap during the spring would start another opening, and initFood()
        // would run twice.
        tap->pause();
        springBoxOpen();
    };
    // Not on the box or the page: opening ends the actions of the one, and a bite those of the other.
    uiLayer->run(after(1.6, [this] { initUI(); }));
}

void LunchBoxShareScene::springBoxOpen()
{
    // removeSelf() acts on the node that runs the sequence, the closed box, even though initFood()
    // has by then pointed `lunchBox` at the open one.
    lunchBox->run(sequence(ActionHelper::createRollJelly(), delay(0.3), scaleTo(0.2, 1.01, 1.08),
                           scaleTo(0.2, squashed.x, squashed.y), call([this] { initFood(); }), removeSelf()));
}

void LunchBoxShareScene::initFood()
{
    lunchBox = contentLayer->add<LunchBoxNode>(design(boxPlace), tableZ, false);
    lunchBox->showLid();
    lunchBox->setScale(squashed.x, squashed.y);
    lunchBox->run(scaleTo(0.2, 1));
    lunchBox->eatenCallback = [this] { offerEatAgain([this] { lunchBox->resetEat(); }); };
    lunchBox->biteCallback = [this](const Touch&) { letGirlEat(); };
    lunchBox->enableEat();
}

void LunchBoxShareScene::letGirlEat()
{
    // Sets the flag and tests its old value in one go: bites taken while she is still chewing do
    // not restart the animation.
    if (std::exchange(girlEating, true))
        return;
    // Cancels the random action that letGirlSavour() may have left waiting on the page, which
    // would otherwise break into the eating.
    stopAllActions();
    girl->playAction("eat", [this] { letGirlSavour(); });
}

void LunchBoxShareScene::letGirlSavour()
{
    girlEating = false;
    girl->playAction("breath");
    run(after(1, [this] { girl->playRandomAction(); }));
}

void LunchBoxShareScene::leadOn()
{
    sceneManager().replaceWithTransition(pageTurnTo(ChooseFoodScene::scene()));
}

} // namespace game

/*
 * Serves the finished foods on a tray and counts them down as they are eaten. The food order's
 * status decides which food nodes are created, and a pointer that stays null marks a food that is
 * not on the tray. Each node reports through foodEaten(), and the last report brings the offer to
 * eat again, which resets the nodes and the count. On leaving, the same status decides between the
 * lunch box and the food choice.
 */
#include "scene/share/ShareBaseScene.h"

#include "depends/actions/ActionHelper.h"
#include "depends/audio/CMAudioUtil.h"
#include "depends/layout/CMVisibleRect.h"
#include "depends/scenes/SceneManager.h"
#include "scene/LunchBoxManager.h"
#include "scene/decoration/BoxDecoraionScene.h"
#include "scene/home/ChooseFoodScene.h"
#include "scene/make_utils/nodes/food/FrenchFriesNode.h"
#include "scene/make_utils/nodes/food/JuiceBottleNode.h"
#include "scene/make_utils/nodes/food/SandwichNode.h"

namespace game {
namespace {

const char* invitationToEat(int food)
{
    switch (food) {
    case LunchBoxManager::kFinishedJuice:
        return "sound/voice over1/food_juice/juice is ready now.mp3";
    case LunchBoxManager::kFinishedFries:
        return "sound/voice over1/food_fries/french fries is ready.mp3";
    // Takes in the sandwich and any other value, so there is a sound to play in every case.
    default:
        return "sound/voice over1/food_sandwich/eat or make other food.mp3";
    }
}

} // namespace

bool ShareBaseScene::init()
{
    if (!SharePage::init())
        return false;
    contentLayer->add<Sprite>(CMVisibleRect::getCenterOfScene(), 0, "res/Sandwich/bg1.png");
    foodTray = contentLayer->add<Sprite>(design(526, 242), 2, "res/frechfries/6/box.png");
    // The foods are children of the tray and shrink with it: their positions are in the tray's own
    // units, and the sandwich's 600 by 600 covers 300 by 300 points.
    foodTray->setScale(0.5);
    foodTray->add<Sprite>(foodTray->getContentSize().middle(), topmost, "res/frechfries/6/box_1.png");
    initUI();
    initFood();
    return true;
}

void ShareBaseScene::initFood()
{
    const LunchBoxManager::_food status = foodOrder().getFoodStatus();
    if (status.sandwichDone)
        serveSandwich();
    if (status.juiceDone)
        serveJuice();
    if (status.friesDone)
        serveFries();
    // Has to follow the serving, since the count is taken from the pointers which that sets.
    foodsToEat = countFoodsOnTray();
    run(sequence(delay(0.8), sound(invitationToEat(status.currentFood)), call([this] { showEatHint(); })));
}

void ShareBaseScene::serveSandwich()
{
    sandwichOnTray = SandwichNode::createWithType(SandwichNode::kSandwichTypePiece);
    sandwichOnTray->setContentSize({600, 600});
    foodTray->addChild(sandwichOnTray, 3);
    // The sandwich can be eaten only after it has arrived, whereas juice and fries are enabled as
    // soon as their move is started.
    ActionHelper::moveInToSceneBounce(sandwichOnTray, {116, 328}, kActionDirectionLeft,
                                      [this] { sandwichOnTray->enableEat({}, [this] { foodEaten(); }); });
}

void ShareBaseScene::serveJuice()
{
    juiceOnTray = foodTray->add<JuiceBottleNode>({}, 3);
    juiceOnTray->showLid(false);
    ActionHelper::moveInToSceneBounce(juiceOnTray, {894, 598}, kActionDirectionLeft);
    juiceOnTray->enableDrink({}, [this] { foodEaten(); });
}

void ShareBaseScene::serveFries()
{
    friesOnTray = foodTray->add<FrenchFriesNode>({}, 2);
    ActionHelper::moveInToSceneBounce(friesOnTray, {434, 981}, kActionDirectionLeft);
    friesOnTray->enableEat({}, [this] { foodEaten(); });
}

void ShareBaseScene::showEatHint()
{
    auto* hint = uiLayer->add<Sprite>(design(480, 380), overPhotoZ, eatPicture);
    hint->add<Sprite>({206, 166}, 0, "ui/tap/tapeat.png")->run(ActionHelper::createFloatAction());
    // The hint stands for 2.2 seconds, shrinks for 0.6 and is gone after 2.8.
    hint->run(sequence(delay(2.2), eased(ease::in(0.3), scaleTo(0.6, 0)), removeSelf()));
}

void ShareBaseScene::foodEaten()
{
    // With a sandwich and fries the count goes from 2 to 1 to 0, and only the second report makes
    // the offer. This relies on each food reporting once a meal.
    if (--foodsToEat == 0)
        offerEatAgain([this] { serveAgain(); });
}

void ShareBaseScene::serveAgain()
{
    if (friesOnTray)
        friesOnTray->resetEat();
    if (sandwichOnTray)
        sandwichOnTray->resetEat();
    if (juiceOnTray)
        juiceOnTray->resetDrink();
    // The meal has run the count down to 0; left there, the next report would make it -1 and the
    // offer would not return.
    foodsToEat = countFoodsOnTray();
}

int ShareBaseScene::countFoodsOnTray() const
{
    return (sandwichOnTray ? 1 : 0) + (juiceOnTray ? 1 : 0) + (friesOnTray ? 1 : 0);
}

bool ShareBaseScene::hasBackButton() const
{
    return foodOrder().getShowPreBtn();
}

void ShareBaseScene::leadOn()
{
    const LunchBoxManager::_food status = foodOrder().getFoodStatus();
    const bool lunchIsComplete = status.sandwichDone && status.juiceDone && status.friesDone;
    // A complete lunch starts the order afresh: all members but `currentFood` fall back to their
    // defaults. With only sandwich and juice done the status is kept, so the fries can still join
    // them. The choice of scene below uses the result worked out before this reset.
    if (lunchIsComplete)
        foodOrder().setFoodStatus({.currentFood = status.currentFood});
    sceneManager().replaceWithDefaultTransition(lunchIsComplete ? BoxDecoraionScene::scene()
                                                                : ChooseFoodScene::scene());
}

} // namespace game

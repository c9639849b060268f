/*
 * Lets a closed lunch box jump and open, pops a button for each food out of it, and leads to the
 * first scene of the food that is clicked. One constant table drives both the making of the
 * buttons and, on a later timer, the lookup by tag that gives them their click handlers. Until
 * that timer fires, a tap on a button chooses nothing.
 */
#include "scene/home/ChooseFoodScene.h"

#include "depends/actions/ActionHelper.h"
#include "depends/audio/CMAudioUtil.h"
#include "depends/layout/CMVisibleRect.h"
#include "depends/scenes/SceneManager.h"
#include "scene/Navigation.h"
#include "scene/fries/FriesWashScene.h"
#include "scene/juice/JuiceMakeScene.h"
#include "scene/sandwich/SandwichMakeScene.h"

namespace game {
namespace {

struct Food {
    int tag;
    const char* picture;
    Vec2 position;
    double popDelay;
    Scene* (*firstScene)();
};

constexpr Food foods[] = {
    {1, "ui/choose/chips.png", {830, 426}, 1.3, FriesWashScene::scene},
    {2, "ui/choose/juice.png", {132, 414}, 2.3, JuiceMakeScene::scene},
    {3, "ui/choose/sandwich.png", {431, 555}, 0.3, SandwichMakeScene::scene},
};

/// The buttons take clicks from when the first of them has popped in.
constexpr double secondsUntilChoice = 0.9;

void choose(const Food& food)
{
    // Silences the spoken prompt first; in the reverse order this would cut off the click sound as
    // well.
    sounds().stopAllEffect();
    playSound("sound/sound1/button_general.mp3");
    // The callback owns the prepared scene, which therefore goes if the callback is dropped or replaced.
    const Ref<Scene> pageTurn = pageTurnTo(food.firstScene());
    showAdLoading(topmost, [pageTurn] { sceneManager().replaceWithTransition(pageTurn); });
}

} // namespace

bool ChooseFoodScene::init()
{
    if (!ESMakeBaseScene::init())
        return false;
    setBackground("ui/choose/bg.png");
    openBox();
    return true;
}

void ChooseFoodScene::openBox()
{
    auto* box = contentLayer->add<Sprite>(design(480, 320), 3, "ui/choose/box_close.png");
    box->run(sequence(jumpInPlace(0.2, 100, 2), call([box] { box->setPicture("ui/choose/box_open.png"); }),
                      ActionHelper::createRollJelly(), call([this] { showFoodButtons(); })));
}

void ChooseFoodScene::showFoodButtons()
{
    playSound("sound/voice over1/choose page.mp3");
    for (const Food& food : foods) {
        auto* button = contentLayer->add<Button>(design(food.position), 10, food.picture);
        button->setTag(food.tag);
        // At scale 0 the button stays unseen until its own delay has passed.
        button->setScale(0);
        button->run(ActionHelper::createFloatAction());
        button->run(sequence(delay(food.popDelay), ActionHelper::createScalePop()));
    }
    run(after(secondsUntilChoice, [this] { awaitChoice(); }));
}

void ChooseFoodScene::awaitChoice()
{
    // The handlers keep a reference to the table's entry, which is sound because the table lives
    // as long as the program.
    for (const Food& food : foods)
        contentLayer->getChildByTag<Button>(food.tag)->onClick = [&food] { choose(food); };
}

} // namespace game

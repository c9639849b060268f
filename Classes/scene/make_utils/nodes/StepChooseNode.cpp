/*
 * Shows the map between making steps: it lays out the food's stages, celebrates the one just
 * finished and starts the next when its picture is tapped. The stage number and the start callback
 * pass through `foodOrder()`, which `showOver` fills and the new node reads back. The ends of the
 * girl's movements time her voice and the exit.
 */
#include "scene/make_utils/nodes/StepChooseNode.h"

#include "component/makeComponent/basicComponent/ComponentTouchMove.h"
#include "depends/actions/ActionHelper.h"
#include "depends/audio/CMAudioUtil.h"
#include "depends/layout/CMVisibleRect.h"
#include "scene/LunchBoxManager.h"
#include "scene/make_utils/nodes/StepMapLayout.h"

namespace game {
namespace {

// The light lies above the icons but behind the stage picture that it sets off.
enum Depth { BackgroundZ = 1, GirlZ, BoardZ, IconZ, LightZ, PictureZ };

} // namespace

StepChooseNode* StepChooseNode::showOver(Node* scene, FoodStep food, int stage, Callback<> start, int z)
{
    // Both values must be stored before the node is added, because `showStepHint` reads them
    // during set-up.
    foodOrder().setStepIndex(stage);
    foodOrder().setNextCall(std::move(start));
    return scene->add<StepChooseNode>(design(0, 0), z, food);
}

bool StepChooseNode::initWithStep(FoodStep food)
{
    foodStep = food;
    // Lets the fade in `startStage` take the children along; the stage pictures pass it on to
    // their own.
    setCascadesOpacity(true);
    background = add<Sprite>({480, 320}, BackgroundZ, "res/choose/choose_bg.png");
    girl = add<Charactor>({695, -148}, GirlZ, "girl");
    add<Sprite>({439, 363}, BoardZ, "res/choose/ui_bg.png");
    layOutStages();
    showStepHint();
    return true;
}

void StepChooseNode::layOutStages()
{
    const StepMapLayout& layout = StepMapLayout::of(foodStep);
    for (const auto& stage : layout.stages) {
        add<Sprite>(stage.iconPosition, IconZ, formatted("res/choose/%d_iconbg.png", stage.iconNumber));
        // The files count from 1, so the first stage, with the list still empty, loads 1.png.
        const std::string picture = formatted("res/choose/%s/%zu.png", layout.folder, stepPictures.size() + 1);
        stepPictures.push_back(add<Sprite>(stage.picturePosition, PictureZ, picture));
        stepPictures.back()->setCascadesOpacity(true);
    }
    for (const auto& arrow : layout.arrows) {
        arrows.push_back(add<Sprite>(arrow.position, IconZ, formatted("res/choose/arrows%d.png", arrow.number)));
        arrows.back()->setVisible(false);
    }
}

void StepChooseNode::showStepHint()
{
    stepIndex = foodOrder().getStepIndex();
    nextCall = foodOrder().getNextCall();
    // Falling back to the first stage keeps the later indexing in range.
    if (!expect(stepIndex >= 0 && stepIndex < std::ssize(stepPictures), "step count error"))
        stepIndex = 0;

    awaitTap();
    if (stepIndex == 0)
        introduceFirstStage();
    else
        celebrateFinishedStage();
}

void StepChooseNode::introduceFirstStage()
{
    // She looks once before the voice starts, then once more, and stops.
    girl->playAction("look", [this] {
        playSound("sound/voice over1/map page.mp3");
        lookAtBoard();
    });
    showAnimation(0);
}

void StepChooseNode::celebrateFinishedStage()
{
    // Arrow 0 leads to stage 1, so at stage 2 arrows 0 and 1 show. The layout needs at least
    // `stepIndex` arrows.
    for (int walked = 0; walked < stepIndex; ++walked)
        arrows[walked]->setVisible(true);
    girl->playAction("good", [this] { lookAtBoard(); });
    // The finished picture pulses three times, 1.2 seconds in all, before the next stage is
    // highlighted.
    stepPictures[stepIndex - 1]->run(
        sequence(repeat(3, sequence(scaleTo(0.2, 1.1), scaleTo(0.2, 1))), call([this] { showAnimation(stepIndex); })));
}

void StepChooseNode::lookAtBoard()
{
    girl->playAction("look", [this] { girl->stop(); });
}

void StepChooseNode::awaitTap()
{
    auto* tap = ComponentTouchMove::attachDetector(stepPictures[stepIndex]);
    tap->onClick = [this, tap](const Touch&) {
        // Stopping first keeps a second tap from starting the stage twice.
        tap->stop();
        startStage();
    };
}

void StepChooseNode::startStage()
{
    // This comes before the two sounds, which it would otherwise cut off.
    sounds().stopAllEffect();
    playSound("sound/sound1/button_general.mp3");
    playSound("sound/sound1/cheer_star.mp3");
    girl->playAction("jump", [this] {
        // The jump goes on looping during the fade, and each loop's end would start the exit
        // again.
        girl->onMovement = nullptr;
        // The next stage starts once the map has faded out, just before the map is removed.
        run(sequence(fadeOut(0.3), call(nextCall), removeSelf()));
    });
}

void StepChooseNode::showAnimation(int stage)
{
    Sprite* picture = stepPictures[stage];
    add<Sprite>(picture->getPosition(), LightZ, "res/choose/light.png")->run(forever(rotateBy(10, 360)));
    picture->run(forever(ActionHelper::createRollJelly()));
    // The hint is optional; a stage without one only gets the light and the wobble.
    if (const auto addHint = StepMapLayout::of(foodStep).stages[stage].addHint)
        addHint(picture);
}

} // namespace game

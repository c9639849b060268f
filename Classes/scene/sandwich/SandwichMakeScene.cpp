/*
 * Sets up the sandwich scene and its way through the steps. The constructor registers the five
 * steps by name; init then resets the sandwich's order, builds the item bar and opens the step
 * map. The map's callback calls showNextStep, the same call that ends the sauce flows.
 */
#include "scene/sandwich/SandwichMakeScene.h"

#include "depends/component/platform/android/Analytics.h"
#include "scene/make_utils/nodes/StepChooseNode.h"

namespace game {

SandwichMakeScene::SandwichMakeScene()
{
    addStep("stepChooseBread", [this] { stepChooseBread(); });
    addStep("stepChooseSauce", [this] { stepChooseSauce(); });
    addStep("stepScribbleBread", [this] { stepScribbleBread(); });
    addStep("stepCutVegetable", [this] { stepCutVegetable(); });
    addStep("stepCutSandwich", [this] { stepCutSandwich(); });
}

bool SandwichMakeScene::init()
{
    // Nothing of the scene is built if the base class fails.
    if (!ESMakeBaseScene::init())
        return false;
    foodOrder().resetFoodConfig(LunchBoxManager::kResetSandwich);
    foodOrder().setShowPreBtn(false);
    setBackground("res/Sandwich/bg1.png");
    chooseBar = create<ItemBar>();
    addToUILayer(chooseBar, 2);
    // The next button ends the fillings, the one step the player leaves by choice.
    nextCallback = [this] { finishFillings(); };
    showStepMap(kStageBread);
    return true;
}

void SandwichMakeScene::onEnter()
{
    ESMakeBaseScene::onEnter();
    Analytics::getInstance()->sendScreenEvent("food0.0_brightmeals_sandwich");
}

void SandwichMakeScene::showStepMap(Stage stage)
{
    StepChooseNode::showOver(this, StepChooseNode::kFoodStepSandwich, stage, [this] { showNextStep(); });
}

} // namespace game

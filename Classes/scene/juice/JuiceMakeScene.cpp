/*
 * Sets up the juice scene: the table of ten recipes, the two steps, the background and the item
 * bar. Making the scene registers the steps, but none runs from init, which shows the step map and
 * hands it showNextStep as the callback that starts the work. The maps for cutting and decorating
 * go through the same overlay, and the callback of the last one replaces the scene.
 */
#include "scene/juice/JuiceMakeScene.h"

#include "depends/component/platform/android/Analytics.h"
#include "scene/decoration/JuiceDecScene.h"
#include "scene/make_utils/nodes/ItemBar.h"
#include "scene/make_utils/nodes/StepChooseNode.h"

namespace game {
namespace {

JuiceMakeScene::_cutConfig oneByOne(const std::vector<std::string>& fruits)
{
    // The parentheses matter: they make one entry of 1 per fruit, so {"peach", "lemon"} gets {1,
    // 1}. Braces would make a list of the two numbers themselves.
    return {fruits, std::vector(fruits.size(), 1)};
}

} // namespace

JuiceMakeScene::JuiceMakeScene()
    : cutConfigs{
          oneByOne({"apple", "apple"}),
          oneByOne({"blueberry", "blueberry", "blueberry", "blueberry"}),
          oneByOne({"lemon", "lemon"}),
          oneByOne({"orange", "orange"}),
          oneByOne({"raspberry", "raspberry", "raspberry", "raspberry"}),
          oneByOne({"strawberry", "strawberry", "strawberry", "strawberry"}),
          oneByOne({"peach", "lemon"}),
          oneByOne({"apple", "raspberry", "raspberry"}),
          oneByOne({"pineapple", "papaya"}),
          oneByOne({"banana", "pear"}),
      }
{
    // The order of these calls is the running order.
    addStep("stepChooseFruit", [this] { stepChooseFruit(); });
    addStep("stepBlend", [this] { stepBlend(); });
}

bool JuiceMakeScene::init()
{
    if (!ESMakeBaseScene::init())
        return false;
    setBackground("res/Sandwich/bg1.png");
    foodOrder().resetFoodConfig(LunchBoxManager::kResetJuice);
    chooseBanner = create<ItemBar>();
    addToUILayer(chooseBanner, 2);
    showStepMap(kStageCut);
    return true;
}

void JuiceMakeScene::onEnter()
{
    ESMakeBaseScene::onEnter();
    Analytics::getInstance()->sendScreenEvent("food0.0_brightmeals_juice");
}

void JuiceMakeScene::showStepMap(Stage stage)
{
    constexpr int belowContent = 2;
    const Callback<> start = [this] { showNextStep(); };
    StepChooseNode::showOver(this, StepChooseNode::kFoodStepJuice, stage, start, belowContent);
}

void JuiceMakeScene::leaveForDecoration()
{
    StepChooseNode::showOver(this, StepChooseNode::kFoodStepJuice, kStageDecorate,
                             [] { director().scenes.replace(JuiceDecScene::scene()); });
}

} // namespace game

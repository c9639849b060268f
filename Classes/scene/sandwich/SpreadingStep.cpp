// Dipping the knife into the sauce and spreading it over the bread.

#include "component/makeComponent/basicComponent/ComponentScribblePercent.h"
#include "depends/audio/SoundConfig.h"
#include "depends/component/scribble/ScribbleNode.h"
#include "depends/hints/TipsUIController.h"
#include "depends/layout/CMVisibleRect.h"
#include "engine/nodes/ProgressBar.h"
#include "scene/make_utils/Celebration.h"
#include "scene/make_utils/MakeNodeManager.h"
#include "scene/make_utils/Swipe.h"
#include "scene/make_utils/nodes/tools/BowlNode.h"
#include "scene/sandwich/SandwichMakeScene.h"

namespace game {
namespace {

// A share of the whole, compared when the finger lifts: exactly 0.85 is not yet enough.
constexpr double enoughCoverage = 0.85;
/// The knife is placed by its tip, so at the very edge of the screen there would be next to nothing left to grab.
constexpr double knifeMargin = 60;

ScribbleNode* addSauceCanvas(Node* plate)
{
    auto* canvas = plate->add<ScribbleNode>({300, 330}, 2, 366, 242);
    canvas->useTarget(foodOrder().getSaucePath());
    canvas->useBrush("res/solid_brush.png", Scribble::kBrushSolid, 1);
    return canvas;
}

// Measures against the same sauce picture that the canvas uses. The component belongs to the
// canvas, so the returned pointer is good only until the canvas loses its components.
ComponentScribblePercent* measureCoverage(ScribbleNode* canvas)
{
    auto* coverage = canvas->attach<ComponentScribblePercent>();
    coverage->setScribbleTargetPath(foodOrder().getSaucePath());
    coverage->setIsScribbleBrushTypeEraser(false);
    coverage->start();
    return coverage;
}

} // namespace

void SandwichMakeScene::stepScribbleBread()
{
    bringPlate();
    bringSauce();
    bringSpreadKnife();
}

void SandwichMakeScene::bringPlate()
{
    plate = contentLayer->add<Sprite>({}, 1, "res/Sandwich/3/plate1.png");
    plate->add<Sprite>({300, 300}, 1, foodOrder().getBreadPath());
    ActionHelper::moveInToSceneBounce(plate, design(271, 182), kActionDirectionDown, [] {
        playSound("sound/voice over1/food_sandwich/daub the sauce to the bread.mp3");
    });
    MakeNodeManager::getInstance()->registerRemoveNode(plate, kActionDirectionDown);
}

void SandwichMakeScene::bringSauce()
{
    // A flow that leaves no bowl, such as the pesto's, which mixes in the blender's cup, gets a
    // fresh one here, filled with the sauce that was ordered.
    if (!sauceBowl) {
        addSauceBowl(1);
        sauceBowl->addContent(foodOrder().getSauceInBowlPath(), "sauce", 1, {});
        sauceBowl->setContentVisible("sauce", {}, true, true);
    }
    sauceBowl->run(moveTo(0.2, design(743, 216)));
    MakeNodeManager::getInstance()->registerRemoveNode(sauceBowl, kActionDirectionRight);
}

void SandwichMakeScene::bringSpreadKnife()
{
    // A progress bar, so that the blade's tip can vanish into the sauce.
    spreadKnife = contentLayer->add<ProgressBar>({}, 2, create<Sprite>("res/Sandwich/3/knife1.png"));
    spreadKnife->setMidpoint({1, 1});
    spreadKnife->setChangeRate({0, 0.5});
    spreadKnife->setPercentage(100);
    // Puts the node's position at the blade's tip, so that scribbleSauce can paint at that
    // position without an offset.
    spreadKnife->setAnchor({0.51, 0.11});
    hints().showDownTip(spreadKnife, spreadKnife->getContentSize().middle());
    MakeNodeManager::getInstance()->registerRemoveNode(spreadKnife, kActionDirectionUp);
    // The swipe is awaited only after the landing, so the dip starts from the knife's resting
    // place.
    ActionHelper::moveInToSceneBounce(spreadKnife, design(743, 245), kActionDirectionUp, [this] {
        awaitSwipe(spreadKnife, isSwipeDown, [this] { knifeDigAnimation(); });
    });
}

// Runs for 3.2 seconds in all: one down, one up, 0.3 to the bread and 0.9 of waggling, before the
// player gets the knife. The moves of -40 and 40 cancel out, as do the changes of percentage, 100
// to 50 and back.
void SandwichMakeScene::knifeDigAnimation()
{
    hints().removeAllTips();
    Action* dip = together(progressTo(1, 50), moveBy(1, {0, -40}));
    // The picture changes at the lowest point, where the tip is hidden, so the knife comes up
    // coated. The coated picture needs a slightly different anchor to keep its tip in place.
    Action* coat = call([this] {
        spreadKnife->getSprite()->setPicture(foodOrder().getSauceKnifePath());
        spreadKnife->setAnchor({0.47, 0.11});
    });
    Action* lift = together(progressTo(1, 100), moveBy(1, {0, 40}));
    Action* goToBread = together(rotateTo(0.3, 112), moveTo(0.3, design(320, 328)));
    // Swings ten degrees to either side of 112 and ends there, the angle at which the knife is
    // then dragged.
    Action* waggle = sequence(rotateTo(0.3, 122), rotateTo(0.3, 102), rotateTo(0.3, 112));
    spreadKnife->run(sequence(dip, coat, lift, goToBread, waggle, call([this] { scribbleSauce(); })));
}

void SandwichMakeScene::scribbleSauce()
{
    ScribbleNode* canvas = addSauceCanvas(plate);
    const ComponentScribblePercent* coverage = measureCoverage(canvas);
    // Clears the knife before the drag is attached, so that nothing from the earlier swipe reacts
    // to the spreading.
    spreadKnife->removeAllComponents();
    auto* drag = spreadKnife->attach<ComponentTouchMove>();
    const Size screen = director().getVisibleSize();
    // On a screen of 960 by 640 the tip can go from 60 to 900 across and from 60 to 580 up.
    drag->setMoveArea({knifeMargin, knifeMargin, screen.width - 2 * knifeMargin, screen.height - 2 * knifeMargin});
    drag->onMoved = [this, canvas](const Touch&) {
        canvas->paint(spreadKnife->getPosition());
        cues().playLoopEffect("sound/sound1/Squish_SpoonInFood1.mp3");
    };
    // A cancelled touch counts like a lifted finger. If too little is covered, the strokes stay
    // and the player simply goes on.
    drag->onEnded = drag->onCancelled = [this, canvas, coverage](const Touch&) {
        cues().stopLoopEffect();
        if (coverage->getPercentComplete() > enoughCoverage)
            finishSpreading(canvas);
    };
}

// Ends the dragging first, as its callbacks read the coverage component that goes with the
// canvas's components. The strokes are then replaced by the full sauce picture, so the gaps that
// the threshold allows vanish.
void SandwichMakeScene::finishSpreading(ScribbleNode* canvas)
{
    spreadKnife->removeAllComponents();
    canvas->removeAllComponents();
    canvas->getCanvas()->clear();
    canvas->paint(foodOrder().getSaucePath());

    // bringPlate registered the plate; without this it would leave with the bowl and the knife. It
    // stays for the celebration and goes off to the left once the step map is up.
    MakeNodeManager::getInstance()->unRegisterRemoveNode(plate);
    MakeNodeManager::getInstance()->removeAllRegisterNodes();
    spreadKnife->run(rotateTo(1, 0)); // lying, its handle would not clear the screen
    plate->run(sequence(moveTo(0.5, CMVisibleRect::getCenterOfScene() - Vec2(0, 100)), ActionHelper::createRollJelly(),
                        call([this] { celebrate(this); }), after(2, [this] {
                            showStepMap(kStageFillings);
                            ActionHelper::moveOutofSceneAndRemoveSelf(plate, kActionDirectionLeft);
                        })));
}

} // namespace game

// Ketchup: one bottle, poured into the bowl.

#include "depends/hints/TipsUIController.h"
#include "depends/layout/CMVisibleRect.h"
#include "scene/make_utils/MakeNodeManager.h"
#include "scene/sandwich/SandwichMakeScene.h"
#include "scene/sandwich/SauceTools.h"

namespace game {
namespace {

// The bottle's pour point follows from this and comes to (534, 346).
constexpr Vec2 bowlPoint{304, 196};
constexpr Container ketchup{.z = 3,
                            .restingPoint = {750, 300},
                            .pourPoint = bowlPoint + Vec2(230, 150),
                            .body = "res/Sandwich/2/ketchup/ketchup.png"};
constexpr Stream ketchupStream{"res/Sandwich/2/ketchup/sauce%d.png", 1, {-230, -30}};

} // namespace

void SandwichMakeScene::makeKetchup()
{
    addSauceBowl(2);
    ActionHelper::moveInToSceneBounce(sauceBowl, design(bowlPoint), kActionDirectionLeft);
    LiquidNode* bottle = offerContainer(this, ketchup, [this](LiquidNode* tipped) { pourKetchup(tipped); });
    // Registered now, but removed only by `pourKetchup`, after the bottle has gone back.
    MakeNodeManager::getInstance()->registerRemoveNode(bottle, kActionDirectionRight);
    // The hint points from the bottle at (750, 300) to (550, 300), towards the bowl.
    hints().showMoveTip(this, design(ketchup.restingPoint), design(ketchup.restingPoint - Vec2(200, 0)));
}

void SandwichMakeScene::pourKetchup(LiquidNode* bottle)
{
    // Added as the stream starts, so the ketchup is in the bowl while it is still being poured.
    addIngredient(sauceBowl, "res/Sandwich/3/bowl_ketchup.png", "Milk");
    pourStream(bottle, ketchupStream, [this, bottle] {
        bottle->backToOriginal([this] {
            // The next step waits for the bottle's removal, while the bowl's slide of 0.3 s runs
            // alongside it.
            MakeNodeManager::getInstance()->removeAllRegisterNodes([this] { showNextStep(); });
            sauceBowl->run(moveTo(0.3, design(743, 216)));
        });
    });
}

} // namespace game

// Ketchup: one bottle, poured into the bowl.

#include "depends/audio/CMAudioUtil.h"
#include "depends/hints/TipsUIController.h"
#include "depends/layout/CMVisibleRect.h"
#include "scene/make_utils/MakeNodeManager.h"
#include "scene/make_utils/nodes/tools/BowlNode.h"
#include "scene/make_utils/nodes/tools/LiquidNode.h"
#include "scene/sandwich/SandwichMakeScene.h"

namespace game {

void SandwichMakeScene::makeKetchup()
{
    const Vec2 bowlPlace = design(304, 196);
    const Vec2 bottlePlace = design(750, 300);
    addSauceBowl(2);
    ActionHelper::moveInToSceneBounce(sauceBowl, bowlPlace, kActionDirectionLeft);

    auto* bottle = contentLayer->add<LiquidNode>({}, 3, "res/Sandwich/2/ketchup/ketchup.png");
    MakeNodeManager::getInstance()->registerRemoveNode(bottle, kActionDirectionRight);
    hints().showMoveTip(this, bottlePlace, bottlePlace - Vec2(200, 0));
    ActionHelper::moveInToSceneExponentialOut(bottle, bottlePlace, kActionDirectionRight, [this, bottle, bowlPlace] {
        letPlayerPour(bottle, bowlPlace + Vec2(230, 150), [this, bottle] { pourKetchup(bottle); });
    });
}

void SandwichMakeScene::pourKetchup(LiquidNode* bottle)
{
    playSound("sound/sound1/add water.mp3");
    sauceBowl->addContent("res/Sandwich/3/bowl_ketchup.png", "Milk", 1, {});
    sauceBowl->setContentVisible("Milk", {}, true, true);
    showStream("res/Sandwich/2/ketchup/sauce%d.png", 1, bottle->getPosition() + Vec2(-230, -30), [this, bottle] {
        bottle->backToOriginal([this] {
            MakeNodeManager::getInstance()->removeAllRegisterNodes([this] { showNextStep(); });
            sauceBowl->run(moveTo(0.3, design(743, 216)));
        });
    });
}

} // namespace game

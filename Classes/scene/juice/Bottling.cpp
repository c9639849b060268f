// The blender's cup becomes a jug, which the player empties into a bottle.

#include "depends/actions/ActionHelper.h"
#include "depends/audio/CMAudioUtil.h"
#include "depends/hints/TipsUIController.h"
#include "depends/layout/CMVisibleRect.h"
#include "engine/animation/ParticleSystem.h"
#include "scene/juice/JuiceMakeScene.h"
#include "scene/make_utils/Celebration.h"
#include "scene/make_utils/Pouring.h"
#include "scene/make_utils/nodes/tools/LiquidNode.h"

namespace game {
namespace {

BowlNode* createBottle()
{
    const std::string stem = "res/juice/decoration/3_cup/bottle1/bottle1_";
    // The mask goes on before the caller can add any juice, which is shown through it.
    auto* bottle = create<BowlNode>(stem + "2.png", stem + "1.png");
    bottle->initMaskNode(stem + "shadow.png");
    return bottle;
}

ParticleSystem* addJuiceStream(BowlNode* bottle)
{
    auto* stream = create<ParticleSystem>("particle/pourJuiceRight.plist");
    stream->setPicture(foodOrder().getJuiceDropPath());
    // Mirrors the stream left to right.
    stream->setScale(-1, 1);
    bottle->addContent(stream, "particle", 2, {-39, 241});
    bottle->setContentVisible("particle", {}, true, true);
    return stream;
}

void raiseJuiceIn(BowlNode* bottle)
{
    auto* juice = create<Sprite>(foodOrder().getJuicePath());
    juice->setScale(1, 1.5);
    // Anchored at the middle of its bottom edge, so the extra height from the 1.5 scale goes
    // upwards.
    juice->setAnchor({0.5, 0});
    bottle->addContentToMask(juice, "juice", 1, {0, -230});
    bottle->showContentInMask("juice");
}

} // namespace

// The jug moves to its waiting place while the bottle comes in from the right. Pouring is allowed
// only from the bottle's arrival callback, so the jug can't be emptied with nothing beneath it.
void JuiceMakeScene::pourJuice()
{
    LiquidNode* jug = turnCupIntoJug();
    jug->run(moveTo(0.2, design(230, 434)));
    BowlNode* bottle = createBottle();
    bottle->setScale(0.88); // at full size there is no room for it between the jug and the bottom edge
    addToContentLayer(bottle, 5);
    ActionHelper::moveInToSceneBounce(bottle, design(483, 165), kActionDirectionRight, [this, jug, bottle] {
        playSound("sound/voice over1/food_juice/pour juice to the bottle.mp3");
        letPlayerPour(this, jug, design(282, 493), [this, jug, bottle] { fillBottle(jug, bottle); });
    });
}

// Puts a jug with the same body, rim and mask exactly where the cup stands, then removes the cup,
// so the player sees no change.
LiquidNode* JuiceMakeScene::turnCupIntoJug()
{
    auto* jug = contentLayer->add<LiquidNode>(blenderCup->getPosition(), 6, Blender::cupBody, Blender::cupRim,
                                              Blender::cupMask, foodOrder().getJuicePath());
    jug->setLiquidPos({37, -60});
    jug->setRotateDegree(45);
    keepLiquidLevel(jug, 1);
    // The cup's position has been read by now. Its contents go with it, so the pointers to the
    // juice, the pieces and the crushed fruit are dropped right after and can't be used again.
    std::exchange(blenderCup, nullptr)->removeFromParent();
    blenderJuice = nullptr;
    blenderPieces.clear();
    crushedFruits.clear();
    return jug;
}

void JuiceMakeScene::fillBottle(LiquidNode* jug, BowlNode* bottle)
{
    playSound("sound/sound1/add water.mp3");
    ParticleSystem* stream = addJuiceStream(bottle);
    raiseJuiceIn(bottle);
    // The stream runs for 1.2 seconds. Only when the jug is upright again does it leave to the
    // left and the bottle take the stage.
    run(after(1.2, [this, jug, bottle, stream] {
        hints().removeAllTips();
        stream->removeFromParent();
        jug->backToOriginal([this, jug, bottle] {
            ActionHelper::moveOutofSceneAndRemoveSelf(jug, kActionDirectionLeft);
            presentBottle(bottle);
        });
    }));
}

void JuiceMakeScene::presentBottle(BowlNode* bottle)
{
    // Grows the bottle from 0.88 to full size on its way to the centre, celebrates when it gets
    // there, and two seconds later leaves for the decoration while the bottle slides out.
    bottle->run(sequence(together(moveTo(0.5, CMVisibleRect::getCenterOfScene()), scaleTo(0.5, 1)),
                         call([this] { celebrate(this); }), after(2, [this, bottle] {
                             leaveForDecoration();
                             ActionHelper::moveOutofSceneAndRemoveSelf(bottle, kActionDirectionLeft);
                         })));
}

} // namespace game

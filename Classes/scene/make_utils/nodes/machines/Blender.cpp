/*
 * Assembles a blender in steps and turns the knob's movement into sound and callbacks. `assemble`
 * moves the cup, slides in the base and knob, drops the lid and then calls `onAssembled`; from
 * there the knob drives `turn` and `rest`. The scene should set its callbacks before these steps
 * reach them.
 */
#include "scene/make_utils/nodes/machines/Blender.h"

#include "depends/audio/SoundConfig.h"
#include "depends/layout/CMVisibleRect.h"
#include "scene/make_utils/MakeNodeManager.h"

namespace game {
namespace {

Sprite* slideIn(Node* layer, const char* picture, double height, int z)
{
    auto* part = layer->add<Sprite>(design(-89, height), z, picture);
    part->run(moveBy(0.3, {600, 0}));
    MakeNodeManager::getInstance()->registerRemoveNode(part, kActionDirectionLeft);
    return part;
}

// The lid starts at height 431 within the cup and ends 300 lower, at 131.
Sprite* dropLid(BowlNode* cup)
{
    auto* lid = create<Sprite>("res/Sandwich/2/pesto/blender1_0.png");
    cup->addContent(lid, "lid", 3, {29, 431});
    cup->setContentVisible("lid", {}, true, true);
    lid->run(moveBy(0.3, {0, -300}));
    return lid;
}

} // namespace

BowlNode* Blender::createCup()
{
    auto* cup = create<BowlNode>(cupBody, cupRim);
    cup->initMaskNode(cupMask);
    return cup;
}

void Blender::assemble(BowlNode* cup)
{
    cup->run(sequence(moveTo(0.5, design(480, 434)), call([this, cup] {
                          slideIn(cup->getParent(), "res/Sandwich/2/pesto/blender2_1.png", 190, 0);
                          addKnob(cup->getParent());
                          onAssembled(dropLid(cup));
                      })));
}

void Blender::addKnob(Node* layer)
{
    Sprite* knob = slideIn(layer, "res/Sandwich/2/pesto/blender1_1.png", 182, 3);
    // The knob turns about a point near its lower end instead of its middle.
    knob->setAnchor({0.5, 0.17});
    knobTurning = knob->attach<ComponentTurning>();
    knobTurning->onTurning = [this](double) { turn(); };
    knobTurning->onTurnStop = [this] { rest(); };
}

void Blender::turn()
{
    cues().playLoopEffect("sound/sound1/blender.mp3");
    // True once in the object's life, so a blender assembled again goes on with `onResume`.
    if (std::exchange(firstBlend, false))
        onStart();
    else
        onResume();
}

void Blender::rest() const
{
    onPause();
    cues().stopLoopEffect();
}

void Blender::switchOff()
{
    logDebug("============pour");
    // Empty before the knob has been added, or when it is gone.
    if (knobTurning)
        knobTurning->setEnabled(false);
    // Runs even if the knob was already at rest, so `onPause` may come twice in a row.
    rest();
}

} // namespace game

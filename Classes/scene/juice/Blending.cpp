// The blender runs while its knob is turned, for nine seconds in all.

#include "component/makeComponent/basicComponent/ComponentCycleDisplay.h"
#include "scene/juice/JuiceMakeScene.h"
#include "scene/make_utils/MakeNodeManager.h"

namespace game {
namespace {

// Adds one crushed fruit, unseen at scale 0. It appears at 1.7 seconds, just before the whole
// pieces have faded at 2.0, starts whirling at 1.8 and is gone at 5.8.
Sprite* addCrushedFruit(BowlNode* cup, const std::string& picture)
{
    auto* crushed = create<Sprite>(picture);
    cup->addContentToMask(crushed, "crashed", 99, {34, -81});
    auto* whirl = crushed->attach<ComponentCycleDisplay>();
    whirl->setName("cCycle");
    crushed->setScale(0);
    crushed->run(sequence(delay(1.7), scaleTo(0.1, 1), call([whirl] { whirl->start(); }), fadeOut(4)));
    return crushed;
}

// Takes two seconds in all, 0.3 to rise and 1.7 to fade.
void dissolve(Sprite* piece)
{
    piece->run(ActionHelper::createFloatAction());
    piece->run(sequence(moveBy(0.3, {0, 20}), fadeOut(1.7)));
}

} // namespace

void JuiceMakeScene::showBlender()
{
    // Sends off the container that was poured from, which was still registered. This must come
    // before assembling, since the lid is registered next and would go with it.
    MakeNodeManager::getInstance()->removeAllRegisterNodes();
    blender.onAssembled = [](Sprite* lid) {
        MakeNodeManager::getInstance()->registerRemoveNode(lid, kActionDirectionUp);
    };
    // The callbacks are in place before the blender is assembled and can report anything.
    blender.onStart = [this] { startBlend(); };
    blender.onResume = [this] { resumeBlend(); };
    blender.onPause = [this] { pauseBlend(); };
    blender.assemble(blenderCup);
}

// Fills the list of crushed fruit and creates the juice before resuming, because resumeBlend
// reaches only what is already there.
void JuiceMakeScene::startBlend()
{
    for (const std::string& picture : foodOrder().getJuiceCrashedPath())
        crushedFruits.push_back(addCrushedFruit(blenderCup, picture));
    for (Sprite* piece : blenderPieces)
        dissolve(piece);
    raiseJuice();
    resumeBlend(); // a touch that only rested on the knob has paused the pieces already
}

void JuiceMakeScene::raiseJuice()
{
    blenderJuice = create<Sprite>(foodOrder().getJuicePath());
    blenderJuice->setAnchor({0.5, 0.06});
    blenderJuice->setOpacity(30);
    blenderCup->addContentToMask(blenderJuice, "inBlender", 99, {34, -300});
    // The juice has risen after 6 seconds but fades in for 9, and the longer action decides when
    // finishBlend runs. Pausing the juice's actions stops this clock too, so only time with the
    // knob turning counts.
    blenderJuice->run(sequence(together(fadeIn(9), moveBy(6, {0, 120})), call([this] { finishBlend(); })));
    blenderJuice->run(forever(ActionHelper::createRollJelly()));
}

void JuiceMakeScene::pauseBlend()
{
    for (Node* content : blenderContents())
        content->pauseActions();
    for (Sprite* crushed : crushedFruits)
        crushed->getComponent<ComponentCycleDisplay>()->pause();
}

void JuiceMakeScene::resumeBlend()
{
    for (Node* content : blenderContents())
        content->resumeActions();
    for (Sprite* crushed : crushedFruits)
        crushed->getComponent<ComponentCycleDisplay>()->resume();
}

/// Without the crushed fruit, whose conveyors pause and resume it together with its twins.
std::vector<Node*> JuiceMakeScene::blenderContents() const
{
    std::vector<Node*> contents(blenderPieces.begin(), blenderPieces.end());
    // A pause can arrive before raiseJuice has made the juice.
    if (blenderJuice)
        contents.push_back(blenderJuice);
    return contents;
}

void JuiceMakeScene::finishBlend()
{
    blender.switchOff();
    // Ends the rolling, which would otherwise go on forever.
    blenderJuice->stopAllActions();
    // Takes the lid away; the pouring follows once that is done.
    MakeNodeManager::getInstance()->removeAllRegisterNodes([this] { pourJuice(); });
}

} // namespace game

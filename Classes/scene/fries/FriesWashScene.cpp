/*
 * Leads from an empty sink to three clean potatoes on a plate, each step started by the end of the
 * one before. The tap fills the sink, the potatoes are dropped in, the brush fades their dirt, and
 * each clean one is rinsed and flies to a new plate. `pendingParts` is set to the number of
 * potatoes before the dropping and again before the scrubbing, and isStepOver is asked once for
 * each potato in both rounds. A potato's tag fixes its place in the sink, on the plate and in the
 * final show.
 */
#include "scene/fries/FriesWashScene.h"

#include "component/makeComponent/basicComponent/ComponetFade.h"
#include "depends/audio/SoundConfig.h"
#include "depends/component/platform/android/Analytics.h"
#include "depends/hints/TipsUIController.h"
#include "depends/layout/CMVisibleRect.h"
#include "depends/scenes/SceneManager.h"
#include "scene/fries/ComponentCarry.h"
#include "scene/fries/FriesCutScene.h"
#include "scene/make_utils/MakeNodeManager.h"
#include "scene/make_utils/nodes/tools/ShapeButton.h"

namespace game {
namespace {

// A potato in the water lies between the two water pictures, at UnderWaterZ and NearWaterZ, so the
// nearer one covers it.
enum Depth { SinkZ = 1, TapZ, UnderWaterZ, NearWaterZ = 6, PlateZ, OnPlateZ, StreamZ = 10 };

constexpr int potatoCount = 3;
constexpr Vec2 platePlace{806, 155};
constexpr Vec2 hintOnPlate{703, 155};
constexpr Vec2 hintInSink{419, 155};

constexpr const char* closedTap = "res/frechfries/1/tap_down.png";
constexpr const char* platePicture = "res/frechfries/1/plate.png";
constexpr const char* dirtyPotato = "res/frechfries/1/potato2.png";

} // namespace

bool FriesWashScene::init()
{
    return initStage(0, [this] { showSink(); });
}

void FriesWashScene::onEnter()
{
    FriesStageScene::onEnter();
    Analytics::getInstance()->sendScreenEvent("food0.0_brightmeals_frenchfries");
}

// Filling the sink

void FriesWashScene::showSink()
{
    sink = place("res/frechfries/1/sink.png", {333, 213}, SinkZ);
    sink->setScale(2);
    hints().showClickTip(this, design(513, 548));
    tapButton = contentLayer->add<ShapeButton>(design(444, 479), TapZ, closedTap);
    tapButton->setClickCall([this](ShapeButton*) {
        tapButton->setPicture("res/frechfries/1/tap_up.png");
        // Emptied at the first tap, so further taps cannot start a second stream. It is not set
        // again, and the tap stays shut once the sink is full.
        tapButton->setClickCall({});
        faucetOpen();
    });
}

void FriesWashScene::faucetOpen()
{
    hints().removeAllTips();
    // The sound loops until the water has risen and the callback below stops it.
    sounds().playEffect("sound/sound1/add water.mp3", true);
    Sprite* stream = place("res/frechfries/1/water1.png", {347, 334}, StreamZ);
    stream->run(forever(ActionHelper::createAnimate("res/frechfries/1/water%d.png", 1, 2, 0.1)));
    raiseWater("res/frechfries/1/sink_1.png", UnderWaterZ);
    // Both pictures rise in the same 2 seconds, but only this one carries the callback, so the
    // next step starts once.
    raiseWater("res/frechfries/1/sink_2.png", NearWaterZ, [this, stream] {
        sounds().stopAllEffect();
        stream->removeFromParent();
        sinkWaterFulfilled();
    });
}

void FriesWashScene::raiseWater(const std::string& path, int z, Callback<> risen)
{
    Sprite* water = place(path, {339, 91}, z);
    // The low anchor makes the water grow mostly upwards from near its bottom edge.
    water->setAnchor({0.5, 0.15});
    water->setScale(0);
    water->run(sequence(scaleTo(2, 1), call(std::move(risen))));
}

void FriesWashScene::sinkWaterFulfilled()
{
    tapButton->setPicture(closedTap);
    putPotatoInSink();
}

// Into the water

void FriesWashScene::putPotatoInSink()
{
    pendingParts = potatoCount;
    for (int index = 0; index < potatoCount; ++index)
        bringPotato(index);
    plate = flyIn(platePicture, platePlace, PlateZ, kActionDirectionRight, [this] {
        showDragHint(hintOnPlate, hintInSink);
        playSound("sound/voice over1/food_fries/wash potatoes first.mp3");
    });
    // Registered so that dropPotato can have the empty plate removed when the last potato is in
    // the sink.
    MakeNodeManager::getInstance()->registerRemoveNode(plate, kActionDirectionRight);
}

void FriesWashScene::bringPotato(int index)
{
    const Vec2 home{768 + 40 * index, 199};
    Sprite* potato = flyIn(dirtyPotato, home, OnPlateZ, kActionDirectionRight);
    potato->setTag(index);
    scatter(potato);
    potato->attach<ComponentCarry>()->offer(design(home), [this, potato](const Touch&) { return dropPotato(potato); });
    potatoes.push_back(potato);
}

bool FriesWashScene::dropPotato(Sprite* potato)
{
    // Here the potato's own position counts, not the finger. The bounding box includes the sink's
    // doubled scale.
    if (!sink->getBoundingBox().contains(potato->getPosition()))
        return false;
    // The slots are at x 165, 325 and 485. They go by tag and not by the order of dropping, so no
    // two potatoes share one.
    potato->setPosition(design(165 + 160 * potato->getTag(), 192));
    potato->setZOrder(UnderWaterZ);
    potato->run(ActionHelper::createFloatAction());
    hints().removeAllTips();
    if (isStepOver()) {
        MakeNodeManager::getInstance()->removeAllRegisterNodes();
        showBrush();
    } else {
        showDragHint(hintOnPlate, hintInSink);
    }
    return true;
}

// Scrubbing

void FriesWashScene::showBrush()
{
    pendingParts = potatoCount;
    // The fades are attached before the brush arrives, because scrub and stopScrubbing expect one
    // on every potato.
    for (Sprite* potato : potatoes)
        coverWithDirt(potato);
    brush =
        flyIn("res/frechfries/1/brush.png", {787, 356}, OnPlateZ, kActionDirectionRight, [this] { awaitScrubbing(); });
}

void FriesWashScene::coverWithDirt(Sprite* potato)
{
    auto* dirt = potato->attach<ComponetFade>(dirtyPotato, "res/frechfries/1/potato1.png");
    dirt->setName("cFade");
    dirt->setFadeDuration(3);
    dirt->onFinished = [this, potato] { rinse(potato); };
    dirt->start();
    // Started and held at once: only time spent under the finger counts towards the 3 seconds, and
    // it may be spread over several strokes.
    dirt->pause();
}

void FriesWashScene::awaitScrubbing()
{
    showDragHint({745, 257}, hintInSink);
    // The brush cannot be moved until it has landed, as its touch component is attached only now.
    auto* grip = brush->attach<ComponentTouchMove>();
    grip->onMoved = [this](const Touch& touch) { scrub(touch.location); };
    grip->onEnded = grip->onCancelled = [this](const Touch&) { stopScrubbing(); };
}

void FriesWashScene::scrub(Vec2 finger)
{
    // The bubbles are made at the first move of a stroke. stopScrubbing removes them and clears
    // the pointer, so the next stroke makes new ones.
    if (!washBubbles)
        washBubbles = contentLayer->add<ParticleSystem>(design(328, 160), PlateZ, "particle/washBubble.plist");
    hints().removeAllTips();
    for (Sprite* potato : potatoes) {
        auto* dirt = potato->getComponent<ComponetFade>();
        // Each move resumes the potato under the finger and pauses the others. A finger that rests
        // on a potato goes on cleaning it, since only a move or the release pauses the fade.
        if (potato->boxContains(finger)) {
            cues().playLoopEffect("sound/sound1/wash potatoess.mp3");
            dirt->resume();
        } else {
            dirt->pause();
        }
    }
}

void FriesWashScene::stopScrubbing()
{
    cues().stopLoopEffect();
    for (Sprite* potato : potatoes)
        potato->getComponent<ComponetFade>()->pause();
    if (washBubbles)
        std::exchange(washBubbles, nullptr)->removeFromParent();
}

void FriesWashScene::rinse(Sprite* potato)
{
    // The first plate went away when the sink was full, so the first clean potato calls for
    // another one.
    if (std::exchange(firstWashed, false))
        plate = flyIn(platePicture, platePlace, PlateZ, kActionDirectionRight);
    // Ends the endless floating, which would otherwise go on during the flight to the plate.
    potato->stopAllActions();
    potato->setZOrder(OnPlateZ);
    potato->setScale(1.3);
    potato->add<ParticleSystem>(potato->getContentSize().middle(), 0, "particle/rain.plist");
    // The flight takes 1.5 seconds. isStepOver is asked only on landing, so the show cannot begin
    // while the last potato is in the air.
    potato->run(sequence(delay(0.7), moveBy(0.3, {0, 100}), delay(0.2),
                         together(moveTo(0.3, design(768 + 40 * potato->getTag(), 192)), scaleTo(0.3, 1)), call([this] {
                             if (isStepOver())
                                 presentPotatoes();
                         })));
}

void FriesWashScene::presentPotatoes()
{
    brush->getComponent<ComponentTouchMove>()->stop();
    // The child may still be holding the brush, so the sound and the bubbles are ended here
    // instead of on release.
    stopScrubbing();
    ActionHelper::moveOutofSceneAndRemoveSelf(brush, kActionDirectionUp);
    for (Sprite* potato : potatoes) {
        const int index = potato->getTag();
        // The potatoes are not children of the plate and so make their own way to the middle, in
        // the same 0.7 seconds. They then hop in turn after 0.8, 1.1 and 1.4 seconds, and the last
        // is down at 2.7, before the scene changes at 3.3.
        potato->run(sequence(together(moveTo(0.7, design(418 + 60 * index, 348)), scaleTo(0.7, 1.8)),
                             delay(0.8 + 0.3 * index), jumpInPlace(0.6, 60, 1)));
    }
    present(plate, 2.1, 0.3, [] {
        logDebug("stepOver");
        sceneManager().replaceWithTransition(pageTurnTo(FriesCutScene::scene()));
    });
}

} // namespace game

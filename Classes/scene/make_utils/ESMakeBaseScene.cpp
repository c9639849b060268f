/*
 * Runs a scene's named steps in the order they were added and provides the buttons around them.
 * Names and functions are stored apart: the list of names gives the order, the map gives the
 * function for each name. When a call to showNextStep finds no step left, it calls
 * allStepsDoneCallback, which by default brings in the next button. A click on that button goes
 * through the shared lock to nextCallback.
 */
#include "scene/make_utils/ESMakeBaseScene.h"

#include "depends/audio/SoundConfig.h"
#include "depends/component/platform/android/ZBQMoreGameButton.h"
#include "depends/layout/CMVisibleRect.h"
#include "engine/graphics/TextureCache.h"
#include "scene/Navigation.h"

#include <algorithm>

namespace game {

constexpr int buttonZ = 20;

bool ESMakeBaseScene::init()
{
    if (!CFLayer::init())
        return false;
    addNextButton();
    addMoreGamesButton();
    addHomeButton();
    // A scene that wants another ending must set it after this init, or it is overwritten here.
    allStepsDoneCallback = [this] { showNextButton(); };
    listenForBackKey(this, askToReturnHome);
    return true;
}

void ESMakeBaseScene::onExit()
{
    CFLayer::onExit();
    cues().stopLoopEffect();
    sounds().stopLoopingEffects();
    ZBQMoreGameManager::getInstance()->delegate = nullptr;
    textures().removeAll();
}

void ESMakeBaseScene::addStep(const std::string& stepName, Callback<> step)
{
    // emplace keeps the first function stored under a name, so a name added twice is listed twice
    // but runs the first function both times.
    stepFunctions.emplace(stepName, std::move(step));
    stepNames.push_back(stepName);
}

void ESMakeBaseScene::showNextStep()
{
    // With two steps, the first two calls run them, the third runs only the callback and resets
    // the index, and the fourth starts again with the first step.
    if (static_cast<std::size_t>(stepIndex) >= stepNames.size()) {
        logDebug("====step all over go to next scene===");
        allStepsDoneCallback();
        stepIndex = 0;
        return;
    }
    const std::string stepName = stepNames[stepIndex];
    if (const auto step = stepFunctions.find(stepName); step != stepFunctions.end()) {
        step->second();
        logDebug("======step name %s======", stepName.c_str());
    }
    ++stepIndex;
}

bool ESMakeBaseScene::isStepOver()
{
    // Stops at zero: with two parts pending the calls give false, then true, and any further call
    // gives true again.
    pendingParts = std::max(pendingParts - 1, 0);
    return pendingParts == 0;
}

void ESMakeBaseScene::addNextButton()
{
    nextButton = create<NextButton>();
    nextButton->onClick = [this] { acceptClick(nextCallback); };
    addToUILayer(nextButton, buttonZ);
}

void ESMakeBaseScene::addMoreGamesButton()
{
    auto* button = create<ZBQMoreGameButton>(true);
    const Vec2 middle = button->getButtonSize().middle();
    button->setPosition(CMVisibleRect::getPosition(middle.x + 10, middle.y + 94, kBorderLeft, kBorderTop));
    button->setClickCall([](ZBQMoreGameButton*) { ZBQMoreGameManager::getInstance()->show(); });
    addToUILayer(button, buttonZ);
}

void ESMakeBaseScene::addHomeButton()
{
    homeButton = create<Button>("ui/tap/home_btn.png");
    homeButton->setAnchor({0, 1});
    homeButton->setPosition(CMVisibleRect::getPosition(20, 20, kBorderLeft, kBorderTop));
    homeButton->onClick = [this] {
        acceptClick([] {
            // Runs before acceptClick plays the page sound, so that sound is not silenced with the
            // rest.
            sounds().stopAllEffect();
            returnHome(topmost);
        });
    };
    addToUILayer(homeButton, buttonZ);
}

void ESMakeBaseScene::acceptClick(const Callback<>& effect)
{
    if (clickLock)
        return;
    effect();
    playSound(nextPageSound);
    clickLock = true;
    // On a layer that no step animates, so that a scene which stops its own actions cannot lock the buttons for good.
    uiLayer->run(after(0.2, [this] { clickLock = false; }));
}

} // namespace game

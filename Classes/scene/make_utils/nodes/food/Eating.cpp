/*
 * Wraps the eating component so that foods share one bite shape and rate, one way to undo bites,
 * and the sounds of a bite.
 */
#include "scene/make_utils/nodes/food/Eating.h"

#include "component/makeComponent/basicComponent/ComponentEat.h"
#include "depends/audio/SoundConfig.h"

namespace game {

void makeEdible(Node* food, const std::string& componentName, const BiteCallback& onBite, const Callback<>& onFinished)
{
    auto* eating = food->attach<ComponentEat>();
    eating->setName(componentName);
    eating->setEatShape(create<Sprite>("ui/eat1.png"));
    eating->setAlphaThreshold(10);
    eating->setEatRate(0.05);
    eating->onBite = onBite;
    eating->onFinished = [eating, onFinished] {
        eating->biteOffRest(); // or the last crumbs would hang in the air
        onFinished();
    };
    eating->start();
}

// Finds the component by type, so the name given to `makeEdible` does not matter here.
bool makeWholeAgain(Node* food)
{
    auto* eating = food ? food->getComponent<ComponentEat>() : nullptr;
    if (eating)
        eating->reset();
    return eating != nullptr;
}

void playBiteSound()
{
    playSound("sound/sound1/eat.mp3");
}

// The caller owns the counter, which runs 1, 2, 3, 4, 0; the voice comes on the return to 0.
void munch(int& biteCounter)
{
    constexpr int bitesPerVoice = 5;
    biteCounter = (biteCounter + 1) % bitesPerVoice;
    if (biteCounter == 0)
        cues().playRandomEatVoice();
    playBiteSound();
}

} // namespace game

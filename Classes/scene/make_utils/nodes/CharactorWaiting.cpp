/*
 * Shows a customer's patience running out. A timer lowers `angryTime` every second; at each
 * multiple of seven her movement changes along with the emoji or the hearts on her panel, and at
 * zero she gets angry and leaves. One of the two panels has to be built before the wait starts.
 */
#include "scene/make_utils/nodes/Charactor.h"

#include "depends/actions/ActionHelper.h"
#include "engine/nodes/ProgressBar.h"
#include "engine/widgets/Button.h"

#include <algorithm>
#include <array>

namespace game {

constexpr const char* patienceTimer = "patience";

void Charactor::initProgressTimer()
{
    addPanel("ui/ui_png/choose1/box_bg1.png", "ui/ui_png/choose1/box_bg1_1.png", {450, 571}, {0, 1});
    // This bar shows the time already spent: 0 at full patience, 40 with 15 seconds left.
    waitingBar->setPercentage(100.0 * (maxAngryTime - angryTime) / 15);
    addFoodButton();
    emojiSprite = waitingPanel->add<Sprite>({}, 3, getEmojiPath());
    emojiSprite->setAnchor({0, 0});
}

void Charactor::initProgressTimerHeartStyle()
{
    addPanel("ui/res/food/heart_bg.png", "ui/res/food/heart_bg_1.png", {844, 648}, {1, 0});
    waitingBar->setPercentage(100.0 * angryTime / maxAngryTime);
    // Full patience gives 21 / 7 + 1 = 4, capped at 3 hearts; 10 seconds give 2.
    const int count = std::min(angryTime / secondsPerMood + 1, moodStageCount);
    for (int index = 0; index < count; ++index) {
        // Index 0 is the rightmost heart, which pops in last and is the first to go. Three hearts
        // stand at x 134, 69 and 4, two at 79 and 14.
        auto* heart = waitingPanel->add<Sprite>({55 * (count - 3) + 134 - 65 * index, 10}, 2, "ui/res/food/heart.png");
        heart->setScale(0);
        heart->run(sequence(delay(0.3 - 0.1 * index), scaleTo(0.3, 1)));
        hearts.emplace_back(heart);
    }
}

void Charactor::addPanel(const char* picture, const char* barPicture, Vec2 place, Vec2 fillDirection)
{
    waitingPanel = getParent()->add<Sprite>(place, 999, picture);
    waitingPanel->setVisible(false);
    waitingBar = waitingPanel->add<ProgressBar>(waitingPanel->getContentSize().middle(), 1, create<Sprite>(barPicture));
    waitingBar->setMidpoint({0, 0});
    waitingBar->setChangeRate(fillDirection);
}

void Charactor::addFoodButton()
{
    constexpr std::array foods{"dount", "snow_cone", "cotton_candy", "drink"};
    const int food = requiredFoodType;
    // A food type outside the list must not index the array.
    const bool known = food >= 0 && food < std::ssize(foods);
    auto* button = create<Button>(known ? formatted("ui/ui_png/choose1/%s.png", foods[food]) : "");
    button->setAnchor({0, 0});
    button->run(forever(sequence(delay(2), ActionHelper::createRollJelly())));
    // The button hangs on her parent's panel and may outlive her, hence the weak reference. The
    // food is fixed here, so a later `setRequiredFoodType` does not change what a tap reports.
    button->onClick = [girl = Weak<Charactor>(this), food] {
        if (girl)
            girl->foodClickCallback(food);
    };
    waitingPanel->addChild(button, 2, food);
}

void Charactor::startWaiting()
{
    if (!expect(waitingPanel != nullptr, "the girl needs a panel to wait with"))
        return;
    resumeWaiting();
    // The bar runs for as many seconds as she has patience left, to end with the countdown.
    waitingBar->run(progressTo(angryTime, 100));
    waitingPanel->setVisible(true);
    if (angryTime > secondsPerMood) {
        playVoiceStand();
        laugh();
    } else {
        angry();
    }
}

// Countdown and bar stop together, or the bar would run ahead of `angryTime`.
void Charactor::pauseWaiting()
{
    unschedule(patienceTimer);
    if (waitingBar)
        waitingBar->pauseActions();
}

void Charactor::resumeWaiting()
{
    schedule(patienceTimer, 1, [this](double) { checkStatus(); });
    if (waitingBar)
        waitingBar->resumeActions();
}

void Charactor::checkStatus()
{
    angryTime = std::max(angryTime - 1, 0);
    // Counting down from 21, this holds at 14, 7 and 0.
    if (angryTime % secondsPerMood == 0 && angryTime != maxAngryTime)
        showWorseMood();

    if (angryTime == 2 * secondsPerMood) {
        standBy();
    } else if (angryTime == secondsPerMood) {
        play("disappointment", Repeat::Loop);
    } else if (angryTime == 0) {
        unschedule(patienceTimer);
        angry();
        run(after(2, [this] { leave({}); }));
    }
}

void Charactor::showWorseMood()
{
    if (hearts.empty())
        updateEmoji();
    else
        hearts[heartIndex++ % hearts.size()]->run(scaleTo(0.4, 0));
}

std::string Charactor::getEmojiPath() const
{
    // 21 seconds give picture 1, 20 to 14 picture 2, 13 to 7 picture 3 and 6 to 0 picture 4, so
    // the updates at 14, 7 and 0 each show a new face.
    return formatted("ui/ui_png/choose1/expression_%d.png", 4 - angryTime / secondsPerMood);
}

void Charactor::updateEmoji()
{
    if (!emojiSprite)
        return;
    // Starting from a fixed place 5 below its rest keeps repeated hops from adding up.
    emojiSprite->setPosition({0, -5});
    emojiSprite->setPicture(getEmojiPath());
    emojiSprite->run(moveBy(0.2, {0, 5}));
}

} // namespace game

#pragma once

#include "depends/Prelude.h"
#include "engine/animation/Skeleton.h"

#include <vector>

namespace engine {
class ProgressBar;
}

namespace game {

/// The girl who accompanies the player. Her owner keeps a `SkeletonFile` of `Charactor::file` for her.
class Charactor : public Skeleton {
public:
    static constexpr const char* file = "girl/girl.ExportJson";

    static Charactor* createModel(const std::string& skeletonName) { return create<Charactor>(skeletonName); }
    explicit Charactor(const std::string& skeletonName);

    /// Loops the movement. `looped` is called at the end of every loop, also of later movements, until another
    /// operation replaces it.
    void playAction(const std::string& movementName, const Callback<>& looped = {});
    /// Cheers once, then breathes.
    void playRandomAction();
    /// She goes on walking on the spot unless `arrived` starts another movement.
    void walkTo(Vec2 target, double seconds, const Callback<>& arrived = {});

    // As a waiting customer. Both panels go into her parent, which she must have, and stay hidden until she starts
    // waiting.

    /// A speech box with the food she asks for and her mood.
    void initProgressTimer();
    /// A row of hearts that vanish one by one.
    void initProgressTimerHeartStyle();
    /// Her patience runs out second by second; in the end she gets angry and leaves.
    void startWaiting();
    void pauseWaiting();
    void resumeWaiting();

    /// Seconds of patience left.
    int getAngryTime() const { return angryTime; }
    void setAngryTime(int seconds) { angryTime = seconds; }
    /// 0 donut, 1 snow cone, 2 cotton candy, 3 drink.
    int getRequiredFoodType() const { return requiredFoodType; }
    void setRequiredFoodType(int type) { requiredFoodType = type; }
    std::string getEmojiPath() const;
    void updateEmoji();

    void standBy();
    void laugh();
    void angry();
    void sayHi(const Callback<>& done);
    void happy(const Callback<>& done);
    void eat(const Callback<>& eaten, const Callback<>& left);
    void leave(const Callback<>& left);
    void foodReady(const Callback<>& arrived);
    void playVoiceStand() const;
    void playVoiceEat() const;

    /// She has walked out.
    Callback<> leaveCallback;
    /// The food in her speech box was tapped.
    Callback<void(int)> foodClickCallback;

private:
    static constexpr int maxAngryTime = 21;
    static constexpr int moodStageCount = 3;
    static constexpr int secondsPerMood = maxAngryTime / moodStageCount;

    void onEvery(MovementEvent wanted, const Callback<>& handler);
    void playOnce(const std::string& movementName, const Callback<>& completed);

    void addPanel(const char* picture, const char* barPicture, Vec2 place, Vec2 fillDirection);
    void addFoodButton();
    void checkStatus();
    void showWorseMood();

    Weak<Sprite> waitingPanel;
    Weak<Sprite> emojiSprite;
    Weak<ProgressBar> waitingBar;
    std::vector<Ref<Sprite>> hearts;
    std::size_t heartIndex = 0;
    int voiceIndex = 0;
    int angryTime = maxAngryTime;
    int requiredFoodType = 0;
};

} // namespace game

#pragma once

#include "scene/make_utils/nodes/Charactor.h"

#include <vector>

namespace game {

/// The step map that a making scene lays over itself before each stage of a food. It offers the food order's step
/// index; when the player taps that stage the map fades, calls the next-step callback that the order held when the
/// map was built, and removes itself. It belongs at the design area's origin.
class StepChooseNode : public Layer {
public:
    enum FoodStep { kFoodStepSandwich, kFoodStepChips, kFoodStepJuice };

    static StepChooseNode* createWithStep(FoodStep food) { return create<StepChooseNode>(food); }
    /// Stores the stage and its callback in the food order and lays a map over the scene.
    static StepChooseNode* showOver(Node* scene, FoodStep food, int stage, Callback<> start, int z = topmost);

    using Layer::init;
    bool init(FoodStep food) { return initWithStep(food); }

private:
    bool initWithStep(FoodStep food);
    void layOutStages();
    void showStepHint();
    void introduceFirstStage();
    void celebrateFinishedStage();
    void lookAtBoard();
    void awaitTap();
    void startStage();
    void showAnimation(int stage);

    SkeletonFile girlFile{Charactor::file};
    std::vector<Sprite*> arrows;
    std::vector<Sprite*> stepPictures;
    FoodStep foodStep = kFoodStepSandwich;
    int stepIndex = 0;
    Callback<> nextCall;
    Sprite* background = nullptr;
    Charactor* girl = nullptr;
};

} // namespace game

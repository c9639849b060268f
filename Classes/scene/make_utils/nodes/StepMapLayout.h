#pragma once

#include "scene/make_utils/nodes/StepChooseNode.h"

#include <vector>

namespace game {

/// What one food's step map shows, and where in the design area.
struct StepMapLayout {
    struct Stage {
        int iconNumber;
        Vec2 iconPosition;
        Vec2 picturePosition;
        /// Gives the stage's picture its moving hint; null for a stage without one.
        void (*addHint)(Sprite* picture);
    };
    struct Arrow {
        int number;
        Vec2 position;
    };

    static const StepMapLayout& of(StepChooseNode::FoodStep food);

    const char* folder;
    std::vector<Stage> stages;
    std::vector<Arrow> arrows;
};

} // namespace game

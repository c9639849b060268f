#pragma once

#include "scene/make_utils/ESMakeBaseScene.h"

namespace game {

/// The food choice: a lunch box opens and a button for each food pops out of it.
class ChooseFoodScene final : public ESMakeBaseScene {
public:
    static Scene* scene() { return sceneWith<ChooseFoodScene>(); }

    bool init() override;

private:
    void openBox();
    void showFoodButtons();
    void awaitChoice();
};

} // namespace game

#pragma once

#include "scene/make_utils/nodes/Charactor.h"
#include "scene/share/SharePage.h"

namespace game {

class LunchBoxNode;

/// The last page: the girl comes to the table, the decorated lunch box is opened, and she eats along with every bite.
class LunchBoxShareScene : public SharePage {
public:
    static Scene* scene() { return sceneWith<LunchBoxShareScene>(); }

    bool init() override;

protected:
    bool hasBackButton() const override { return true; }
    void leadOn() override;

private:
    void layTable();
    void parkClosedBox();
    void walkGirlIn();
    void slideBoxIn();
    void springBoxOpen();
    void initFood();
    void letGirlEat();
    void letGirlSavour();

    SkeletonFile girlFile{Charactor::file};
    Charactor* girl = nullptr;
    /// First the closed box, then the open one.
    LunchBoxNode* lunchBox = nullptr;
    bool girlEating = false;
};

} // namespace game

#pragma once

#include "scene/share/SharePage.h"

namespace game {

class FrenchFriesNode;
class JuiceBottleNode;
class SandwichNode;

/// The end of every food's road: a tray with all the foods finished so far, to eat and to photograph.
class ShareBaseScene : public SharePage {
public:
    static Scene* scene() { return sceneWith<ShareBaseScene>(); }

    bool init() override;

protected:
    bool hasBackButton() const override;
    /// To the lunch box once all three foods are finished, and until then to the food choice.
    void leadOn() override;

private:
    void initFood();
    void serveSandwich();
    void serveJuice();
    void serveFries();
    void showEatHint();
    void foodEaten();
    void serveAgain();
    int countFoodsOnTray() const;

    SandwichNode* sandwichOnTray = nullptr;
    JuiceBottleNode* juiceOnTray = nullptr;
    FrenchFriesNode* friesOnTray = nullptr;
    Sprite* foodTray = nullptr;
    int foodsToEat = 0;
};

} // namespace game

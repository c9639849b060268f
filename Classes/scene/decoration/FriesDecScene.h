#pragma once

#include "scene/decoration/DecorationScene.h"

namespace game {

class FrenchFriesNode;

/// The last stage of the fries: they get a box, a sticker and a dip.
class FriesDecScene : public DecorationScene {
public:
    static Scene* scene() { return sceneWith<FriesDecScene>(); }

    FriesDecScene();
    bool init() override;

protected:
    void introduce(int tab) override;
    void itemPicked(int tab, int number, Vec2 touchPoint) override;
    void leadOn() override { serve(LunchBoxManager::kFinishedFries); }

private:
    enum Tab { kBoxTab, kStickerTab, kSauceTab };

    void showStepMap();
    void bringBox(int number, Vec2 from);
    void bringSauce(int number, Vec2 from);

    FrenchFriesNode* friesNode = nullptr;
    bool firstSauceVoice = true;
};

} // namespace game

#pragma once

#include "scene/decoration/DecorationScene.h"

namespace game {

class JuiceBottleNode;

/// The last stage of the juice: it gets a bottle and a sticker.
class JuiceDecScene : public DecorationScene {
public:
    static Scene* scene() { return sceneWith<JuiceDecScene>(); }

    JuiceDecScene();
    bool init() override;

protected:
    void introduce(int tab) override;
    void itemPicked(int tab, int number, Vec2 touchPoint) override;
    void leadOn() override { serve(LunchBoxManager::kFinishedJuice); }

private:
    enum Tab { kBottleTab, kStickerTab };

    void bringBottle(int number, Vec2 from);

    JuiceBottleNode* bottleNode = nullptr;
    bool firstBottleVoice = true;
};

} // namespace game

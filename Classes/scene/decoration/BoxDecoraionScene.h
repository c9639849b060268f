#pragma once

#include "scene/decoration/DecorationScene.h"

namespace game {

class LunchBoxNode;

/// The lunch box on two pages: open, to choose its shape and a fruit; then closed, to paint its lid and add a sticker.
class BoxDecoraionScene : public DecorationScene {
public:
    static Scene* scene() { return sceneWith<BoxDecoraionScene>(); }

    BoxDecoraionScene();
    bool init() override;
    void onEnter() override;

protected:
    void introduce(int tab) override;
    void itemPicked(int tab, int number, Vec2 touchPoint) override;
    void leadOn() override;

private:
    enum Tab { kBoxTab, kFruitTab, kColourTab, kStickerTab };
    enum Page { kOpenBoxPage, kClosedBoxPage };

    void showBox();
    void turnToClosedBox();
    void handToGirl();
    void bringBox(Vec2 from);
    void bringFruit(int number, Vec2 from);
    void dipBrush(int colour);

    LunchBoxNode* boxNode = nullptr;
    Page decorationPage = kOpenBoxPage;
    bool firstColourTip = true;
    bool firstColourVoice = true;
    bool firstBoxVoice = true;
};

} // namespace game

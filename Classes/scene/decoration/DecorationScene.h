#pragma once

#include "scene/LunchBoxManager.h"
#include "scene/make_utils/DecorationBaseLayer.h"

namespace game {

class Sticker;

/// What the fries', the juice's and the lunch box's decoration have in common: a column of category buttons, picked
/// items that fly onto the food, and a sticker to draw on.
class DecorationScene : public DecorationBaseLayer {
public:
    bool init() override;
    /// Builds the current category's bar anew, also on the way back from a share page.
    void onEnter() override;

    /// Replaces the buttons by those of `decorationConfigs`, and opens the first.
    void initTypeButton();
    void showScrollView(int tab);
    /// Whether the category buttons, the next button, the item bar and the sticker take touches.
    void setTypeEnable(bool enable);

protected:
    /// Where a food wears its sticker.
    struct StickerPlace {
        /// A child of this layer.
        Node* wearer;
        Vec2 offset;
        double scale;
        LunchBoxManager::PaintKind drawing;
        /// Whether the sticker carries its number as its tag.
        bool tagged = false;
    };

    /// Says what goes with opening that category.
    virtual void introduce(int tab) = 0;
    virtual void itemPicked(int tab, int number, Vec2 touchPoint) = 0;
    /// A click on the next button while no change of scene is under way.
    virtual void leadOn() = 0;

    static _DecorationConfig stickerCategory();
    static void speakOnce(bool& firstTime, const char* voice);
    void introduceStickers() { speakOnce(firstStickerVoice, "sound/voice over1/choose sticker.mp3"); }

    /// The picture at the size at which it leaves the bar.
    static Sprite* createSmallCopy(const std::string& path);
    /// Flies the copy onto the food, where `arrived` puts the real thing in its place. Nothing takes touches meanwhile.
    void flyIn(Node* copy, Vec2 from, Vec2 target, double endScale, Callback<> arrived);
    /// Replaces the food's sticker and its drawing. A frame opens the drawing board, at once and at every tap.
    void stickOn(const StickerPlace& place, int number, Vec2 from);
    /// Marks the food as done and lays the share page over this scene.
    void serve(LunchBoxManager::FinishedFood food);

    /// The number of the first category in `decorationConfigs`.
    int pageBase = 0;
    bool firstStickerVoice = true;

private:
    void selectType(Button* button);
    void placeSticker(const StickerPlace& place, int number);
    void openDrawingBoard(LunchBoxManager::PaintKind drawing);
    void revealDrawing(LunchBoxManager::PaintKind drawing);

    std::vector<Button*> typeButtons;
    Button* currentTypeButton = nullptr;
    int currentTab = 0;
    /// First the flying copy, then the sticker on the food.
    Sticker* stickerSprite = nullptr;
    Weak<ComponentTouchMove> stickerTouch;
};

} // namespace game

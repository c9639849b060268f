#pragma once

#include "scene/make_utils/nodes/MakeBaseNode.h"
#include "scene/make_utils/nodes/food/Eating.h"

namespace engine {
class RenderTexture;
}

namespace game {

class FrenchFriesNode;
class JuiceBottleNode;
class SandwichNode;
class ScribbleNode;

/// The lunch box: open, with the three foods and a fruit to eat, or closed, with a lid to paint. Every operation
/// reads the choices from the food order afresh.
class LunchBoxNode : public MakeBaseNode {
public:
    using SaveCallback = Callback<void(RenderTexture*, const std::string& fullPath)>;

    static LunchBoxNode* createBox(bool closed) { return create<LunchBoxNode>(closed); }
    /// The open box of the chosen shape and colour.
    static std::string getOpenBoxPath();

    using MakeBaseNode::init;
    bool init(bool closed) { return initBox(closed); }
    bool initBox(bool closed);

    // The open box

    void updateBoxShape();
    void updateFood();
    void updateFruit();
    /// Stands the open lid behind the box.
    void showLid();

    void enableEat();
    void resetEat();
    /// Counts one food as finished.
    void checkEatDone();

    /// Nothing is left.
    Callback<> eatenCallback;
    /// A bite of the sandwich, the fries or the fruit.
    BiteCallback biteCallback;

    // The closed box

    void initBoxClosed();
    /// Shows the lid that was saved last, or the plain one when there is none.
    void initBoxColored();
    void updateSticker();
    /// From now on a finger paints the lid in that colour, over the earlier paint.
    void updatePaint(int colorNumber);
    /// Saves the painted lid without the sticker, and calls back before it returns. When the file cannot be written
    /// the path is empty, and `initBoxColored` shows the plain lid rather than an earlier one.
    void savePaint(const SaveCallback& done);

private:
    static constexpr int mainFoodCount = 3;
    /// The lid in the writable folder, if any, is not the one painted last.
    static inline bool savedLidIsStale = false;

    void addFoods();
    void addCoat();

    Sprite* boxSprite = nullptr;
    Sprite* boxFront = nullptr;
    FrenchFriesNode* friesNode = nullptr;
    JuiceBottleNode* juiceNode = nullptr;
    SandwichNode* sandwichNode = nullptr;
    Sprite* fruitSprite = nullptr;
    /// One canvas for all colours, however often the child changes them.
    ScribbleNode* coat = nullptr;
    ComponentTouchMove* paintTouch = nullptr;
    int foodsLeft = mainFoodCount;
};

} // namespace game

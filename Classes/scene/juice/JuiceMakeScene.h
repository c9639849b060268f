#pragma once

#include "scene/LunchBoxManager.h"
#include "scene/make_utils/ESMakeBaseScene.h"
#include "scene/make_utils/nodes/machines/Blender.h"

namespace game {

class ChoppedFoodNode;
class ItemBar;
class LiquidNode;

/// The making of the juice: a flavour is chosen and its fruit is cut; the pieces are blended with water or milk and
/// poured into a bottle, which goes on to be decorated.
class JuiceMakeScene : public ESMakeBaseScene {
public:
    /// The fruits of one flavour in cutting order, and how many copies of each lie on the board at once.
    struct _cutConfig {
        std::vector<std::string> fruitNames;
        std::vector<int> copiesOnBoard;
    };

    static Scene* scene() { return sceneWith<JuiceMakeScene>(); }

    JuiceMakeScene();
    bool init() override;
    void onEnter() override;

protected:
    /// By recipe index.
    std::vector<_cutConfig> cutConfigs;

private:
    using Fruit = LunchBoxManager::_cutFood;
    enum Stage { kStageCut, kStageBlend, kStageDecorate };
    struct Liquid;

    void showStepMap(Stage stage);
    void leaveForDecoration();

    // Choosing and cutting
    void stepChooseFruit();
    void chooseFlavour(int flavour);
    void initCutFruit();
    void cutNextCopy(const Fruit* fruit);
    void cut(const std::vector<Vec2>& points, ChoppedFoodNode* copy, const Fruit* fruit);
    void finishCopy(const Fruit* fruit);
    void finishFruit();

    // Filling the blender
    void stepBlend();
    void fruitPieceDropAnimation();
    void dropPieces(const Fruit& fruit, int slot);
    void offerLiquids();
    void offerLiquid(LiquidNode* container, const Liquid& liquid);
    void addLiquid(LiquidNode* container, const Liquid& liquid);

    // Blending
    void showBlender();
    void startBlend();
    void raiseJuice();
    void pauseBlend();
    void resumeBlend();
    std::vector<Node*> blenderContents() const;
    void finishBlend();

    // Bottling
    void pourJuice();
    LiquidNode* turnCupIntoJug();
    void fillBottle(LiquidNode* jug, BowlNode* bottle);
    void presentBottle(BowlNode* bottle);

    ItemBar* chooseBanner = nullptr;
    Sprite* cuttingBoard = nullptr;
    _cutConfig currentCutConfig;
    std::vector<ChoppedFoodNode*> fruitNodes;
    int cutFruitIndex = 0;
    int fruitsLeftOnBoard = 0;
    int cutLineIndex = 0;

    Blender blender;
    BowlNode* blenderCup = nullptr;
    Sprite* blenderJuice = nullptr;
    std::vector<Sprite*> crushedFruits;
    std::vector<Sprite*> blenderPieces;
};

} // namespace game

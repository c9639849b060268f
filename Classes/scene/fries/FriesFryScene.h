#pragma once

#include "engine/nodes/ProgressBar.h"
#include "scene/fries/FriesStageScene.h"

namespace game {

class BowlNode;
class Stove;

/// The third fries scene: three batches fry in turn, and each has to be scooped out while it is golden.
/// One that is left to burn starts again.
class FriesFryScene final : public FriesStageScene {
public:
    static Scene* scene() { return sceneWith<FriesFryScene>(); }

    bool init() override;

private:
    enum FryStage { kEmpty, kRaw, kReady, kOverdone, kBurnt };
    enum SpoonMode { kSpoonToPan, kSpoonToPlate, kSpoonParked };

    static constexpr int pileCount = 3;
    static constexpr double stageSeconds = 4;

    // The kitchen, and the way into the pan
    void setUpKitchen();
    void placeStove();
    void placePan();
    void bringRawPlate();
    void addPile(int index);
    void prepareServing();
    bool dropPile(Sprite* pile, Vec2 finger);
    void putInPot(Sprite* pile);
    void turnStoveOn();
    static void logRelease(Vec2 finger);
    static bool isOverPan(Vec2 finger);

    // Frying
    void initProgress();
    void startFry();
    void fry();
    void announceStage();
    void offerColander();
    void showSmoke();
    void stopFry();
    void resetFry();
    void fryFailed();
    void calmOil();

    // Serving
    void changeSpoonTouch(SpoonMode mode);
    bool dropColanderInPan(Vec2 finger);
    bool dropColanderOnPlate(Vec2 finger);
    void putInSpoon();
    void scoop();
    void putInPlate();
    void batchPlated();
    void showDonePlate();
    void showPotatoPlate();
    void presentFries();

    Stove* stove = nullptr;
    BowlNode* pan = nullptr;
    BowlNode* colander = nullptr;
    Sprite* rawPlate = nullptr;
    Sprite* donePlate = nullptr;
    /// Those still on the raw plate.
    std::vector<Sprite*> stickPiles;
    Sprite* panFries = nullptr;
    Sprite* panBubbles = nullptr;
    Sprite* friedFries = nullptr;
    Sprite* smoke = nullptr;
    ProgressBar* fryProgress = nullptr;
    /// One for each stage from raw to overdone.
    std::vector<Sprite*> progressIcons;
    int fryStage = kEmpty;
    int friedBatches = 0;
    bool firstColander = true;
    bool canScoop = false;
};

} // namespace game

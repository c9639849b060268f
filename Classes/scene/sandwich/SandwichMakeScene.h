#pragma once

#include "scene/make_utils/ESMakeBaseScene.h"
#include "scene/make_utils/nodes/ItemBar.h"
#include "scene/make_utils/nodes/food/SandwichNode.h"
#include "scene/make_utils/nodes/machines/Blender.h"

namespace engine {
class ProgressBar;
}

namespace game {

class ChoppedFoodNode;
class ContentSpoonNode;
class LiquidNode;
class ScribbleNode;
class Stove;

/// The whole making of the sandwich, in five steps that the step map groups into three stages. Each step, and each
/// sauce, has a source file of its own.
class SandwichMakeScene : public ESMakeBaseScene {
public:
    static Scene* scene() { return sceneWith<SandwichMakeScene>(); }

    SandwichMakeScene();
    bool init() override;
    void onEnter() override;

private:
    using Filling = LunchBoxManager::_cutFood;
    enum Stage { kStageBread, kStageFillings, kStageCut };

    void showStepMap(Stage stage);
    void removeScroll() { chooseBar->slideOut(); }

    // The bread
    void stepChooseBread();
    void presentBread(int index, Vec2 from, Node* shelf);

    // The sauce. Every flow ends with `showNextStep`, and may leave its sauce in `sauceBowl`.
    void stepChooseSauce() { showSauceScroll(); }
    void showSauceScroll();
    void chooseSauce(int index);
    void addSauceBowl(int z);

    void makeButter();
    void offerCornstarch();
    void offerButter();
    void sliceButter(Node* butter);
    void offerWater();
    void countButterPart();
    void turnStoveOn();
    void mixButter();
    void turnStoveOff();
    void awaitScoops(ContentSpoonNode* spoon);
    void fillSpoon(ContentSpoonNode* spoon);
    void addSpoonful();

    void makeKetchup();
    void pourKetchup(LiquidNode* bottle);

    void makeMayo();
    void offerEggs();
    void mixMayo();

    void makePesto();
    void showBlender();
    void startBlend();
    void pauseBlend();
    void resumeBlend();

    // The spreading
    void stepScribbleBread();
    void bringPlate();
    void bringSauce();
    void bringSpreadKnife();
    void knifeDigAnimation();
    void scribbleSauce();
    void finishSpreading(ScribbleNode* canvas);

    // The fillings
    void stepCutVegetable();
    void offerFillings();
    void chooseFilling(const Filling& food);
    void showCutFood(const Filling& food);
    void cut(const std::vector<Vec2>& points, ChoppedFoodNode* pieces, const Filling& food);
    void addFoodOnBread(const Filling& food);
    void finishFillings();
    /// Makes the sandwich if there is none yet.
    void bringSandwich(Vec2 breadMiddle, const Callback<>& arrived = {});

    // The sticks and the final cut
    void stepCutSandwich();
    void showStick();
    void offerSticks();
    void pickUpStick(int number, Vec2 point);
    void dropStick(int number, Vec2 point);
    void setSticksOffered(bool offered);
    void cutInQuarters();
    static void serveSandwich();

    ItemBar* chooseBar = nullptr;
    BowlNode* sauceBowl = nullptr;
    BowlNode* mixVessel = nullptr; ///< the pan or the blender's cup
    Stove* stove = nullptr;
    Sprite* butterSauce = nullptr;
    Blender blender;
    Weak<Sprite> blenderMix;
    Sprite* plate = nullptr;
    ProgressBar* spreadKnife = nullptr;
    SandwichNode* sandwichNode = nullptr;
    Sprite* draggedStick = nullptr;
    int butterPieces = 0;
    int scoopsLeft = 2;
    int eggsLeft = 2;
    int cutIndex = 0;
    bool firstChopVoice = true;
    bool firstFillingVoice = true;
    bool firstStickTip = true;
};

} // namespace game

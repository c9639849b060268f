#pragma once

#include "depends/Prelude.h"
#include "depends/SingleTon.h"

#include <string>
#include <vector>

namespace game {

class ZBQCSVParse;

/// The food order: what the player has chosen, how far the lunch has come, and the pictures that show the choices.
/// It lasts for one run of the game. In every index, -1 means that nothing is chosen; an index outside a table of
/// names is logged and taken as the table's first entry.
class LunchBoxManager : public SingleTon<LunchBoxManager> {
public:
    struct _sandwich {
        std::string breadName = "anadama_bread";
        std::string sauceName = "butter";
        int stickIndex = 1;
    };
    struct _juice {
        int recipeIndex = 1;
        int bottleIndex = 1;
        int stickerIndex = -1;
    };
    struct _fries {
        int boxIndex = 0;
        int sauceIndex = -1;
        int stickerIndex = -1;
    };
    struct _lunchBox {
        int fruitIndex = -1;
        int boxShape = 1;
        int colorIndex = 1;
        int stickerIndex = -1;
    };
    enum FinishedFood { kFinishedSandwich, kFinishedJuice, kFinishedFries };
    struct _food {
        bool sandwichDone = false;
        bool juiceDone = false;
        bool friesDone = false;
        /// The `FinishedFood` that was made last.
        int currentFood = kFinishedSandwich;
    };
    /// A row of a cut table.
    struct _cutFood {
        int cutId = 0;
        int pieceCount = 0;
        std::string foodName;
        /// Where the knife goes for each cut, in the design area.
        std::vector<Vec2> cutPoints;
    };

    enum CutTable { kCutFillings, kCutFruits };
    enum ResetFood { kResetFries, kResetJuice, kResetSandwich };
    enum PaintKind { kPaintFries, kPaintJuice, kPaintLunchBox };

    LunchBoxManager();

    // Choices

    _sandwich getSandwichFood() const { return sandwichFood; }
    void setSandwichFood(const _sandwich& value) { sandwichFood = value; }
    _juice getJuiceFood() const { return juiceFood; }
    void setJuiceFood(const _juice& value) { juiceFood = value; }
    _fries getFriesFood() const { return friesFood; }
    void setFriesFood(const _fries& value) { friesFood = value; }
    _lunchBox getCurLunchBox() const { return curLunchBox; }
    void setCurLunchBox(const _lunchBox& value) { curLunchBox = value; }
    /// Resets that `ResetFood`'s choices, and always the lunch box's. Only the juice also stops counting as done.
    void resetFoodConfig(int food);

    // Progress

    _food getFoodStatus() const { return foodStatus; }
    void setFoodStatus(const _food& value) { foodStatus = value; }
    /// Marks the food as done and as the one made last.
    void finishFood(FinishedFood food);
    /// The stage that the next step map offers, and what a tap on it calls.
    int getStepIndex() const { return stepIndex; }
    void setStepIndex(int value) { stepIndex = value; }
    Callback<> getNextCall() const { return nextCall; }
    void setNextCall(Callback<> value) { nextCall = std::move(value); }
    /// Whether the share page shows its back button.
    bool getShowPreBtn() const { return showPreBtn; }
    void setShowPreBtn(bool value) { showPreBtn = value; }

    // Cut tables

    /// Fills that `CutTable`. A missing table stays empty and a broken row is left out; both are logged.
    void initCutConfig(const ZBQCSVParse* reader, int kind);
    const std::vector<_cutFood>& getCutFoodVector() const { return cutFoodVector; }
    const std::vector<_cutFood>& getCutFruitVector() const { return cutFruitVector; }
    /// Searches the fruits. An unknown name gives the first one; the result is never null.
    const _cutFood* getCutFoodByName(const std::string& name) const;

    // Names and pictures. Where there is a bread's index, -1 stands for the chosen bread.

    static std::string getBreadNameByIndex(int index);
    static std::string getSauceNameByIndex(int index);
    std::string getBreadPath(int index = -1) const;
    std::string getBreadPiecePath(int index = -1) const;
    std::string getBreadChoosePath(int index = -1) const;
    std::string getBreadLeftCoverPath() const;
    std::string getBreadRightCoverPath() const;
    std::string getSaucePath() const;
    std::string getSauceKnifePath() const;
    std::string getSauceInBowlPath() const;
    /// Always two, which are the same for a juice of one fruit.
    std::vector<std::string> getJuiceNames() const;
    /// One for each different fruit.
    std::vector<std::string> getJuiceCrashedPath() const;
    /// With an empty name in it for a recipe that does not exist.
    std::string getJuicePath() const;
    /// A drop of the juice, for the particles of its stream.
    std::string getJuiceDropPath() const;
    std::string getFriesBoxPath() const;
    std::string getFriesSaucePath() const;
    std::string getFriesStickerPath() const;

    // Saved sticker drawings, by `PaintKind`

    /// The drawing's name in the writable folder; empty for an unknown kind.
    static std::string getPaintFileName(int kind);
    static void removePaint(int kind);

private:
    std::string breadName(int index) const { return index == -1 ? sandwichFood.breadName : getBreadNameByIndex(index); }

    std::vector<_cutFood> cutFoodVector;
    std::vector<_cutFood> cutFruitVector;
    _sandwich sandwichFood;
    _juice juiceFood;
    _fries friesFood;
    _food foodStatus;
    _lunchBox curLunchBox;
    int stepIndex = 0;
    Callback<> nextCall;
    bool showPreBtn = true;
};

inline LunchBoxManager& foodOrder()
{
    return *LunchBoxManager::getInstance();
}

} // namespace game

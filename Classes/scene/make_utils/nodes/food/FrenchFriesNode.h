#pragma once

#include "scene/make_utils/nodes/food/Eating.h"
#include "scene/make_utils/nodes/tools/BowlNode.h"

namespace game {

/// The finished fries in their box, with the dip and the sticker that the food order names when the node is made.
class FrenchFriesNode : public MakeBaseNode {
public:
    static constexpr Vec2 saucerPlace{175, -185};

    /// A saucer whose content "inBowl" shows that picture.
    static BowlNode* createSaucer(const std::string& saucePath);

    bool init() override;

    void updateBox(int number);
    void updateSauce(int number);
    void updateSticker(int number);

    /// Only the fries report; the dip is eaten in silence and may be left over.
    void enableEat(const BiteCallback& onBite, const Callback<>& onFinished);
    void resetEat();

private:
    void addSaucer(const std::string& saucePath, int z);

    static inline int biteCounter = 0;

    Sprite* fries = nullptr;
    Sprite* box = nullptr;
    BowlNode* saucer = nullptr;
    Sprite* sauce = nullptr;
    Sprite* extraSticker = nullptr;
};

} // namespace game

#pragma once

#include "scene/fries/FriesStageScene.h"

#include <array>

namespace game {

/// The second fries scene: one by one, three potatoes are cut into slices and the slices into sticks.
class FriesCutScene final : public FriesStageScene {
public:
    static Scene* scene() { return sceneWith<FriesCutScene>(); }

    bool init() override;

private:
    /// Where the knife goes in the node that carries it, from left to right. The cuts run the other way.
    using CutPoints = std::array<Vec2, 4>;
    static constexpr int firstCut = 3;

    void step();
    void bringPotato(int index);
    void showBoardHint() { showDragHint({161, 134}, {470, 260}); }
    bool dropPotato(Sprite* potato, Vec2 finger);
    void potatoOnBoard(Sprite* potato);
    Sprite* addKnife(Node* food, Vec2 point) const;

    void initCut();
    void cutFries(const CutPoints& points, Node* stack);
    void sliceDone(const CutPoints& points, Node* stack);
    void showPotatoCutPieces(int number);

    void cutToSticks();
    void cutStick(const CutPoints& points, Sprite* pieces);
    void growStickPile(int cutsMade);
    void stickCutOver();
    void pileLanded();
    void presentSticks();

    /// Those still on their plate.
    std::vector<Sprite*> potatoes;
    std::vector<Sprite*> finishedPiles;
    Weak<Sprite> potatoPlate;
    Sprite* stickPlate = nullptr;
    Weak<Sprite> board;
    /// Both are null between potatoes.
    Sprite* cutPieces = nullptr;
    Sprite* stickPile = nullptr;
    int potatoesLeft = 3;
    int cutIndex = firstCut;
};

} // namespace game

#pragma once

#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/RenderTexture.h"
#include "scene/LunchBoxManager.h"
#include "scene/make_utils/nodes/MakeBaseNode.h"

#include <array>

namespace game {

/// The sandwich, with the bread and the sauce of the food order: whole while it is being made, or the finished piece,
/// which takes its fillings from the picture that the whole one saved. Unlike a tool it is not centred on its origin.
class SandwichNode : public MakeBaseNode {
public:
    enum SandwichType { kSandwichTypeWhole, kSandwichTypePiece };

    /// The middle of the bottom slice, in the node's space.
    static constexpr Vec2 middle{210, 175};

    static SandwichNode* createWithType(SandwichType type) { return create<SandwichNode>(type); }
    using MakeBaseNode::init;
    bool init(SandwichType type) { return initWithType(type); }

    static std::string getStickPath(int number) { return formatted("res/Sandwich/5/stick%d.png", number); }

    // Making, in this order

    /// Drops four servings onto the bread; `done` follows a moment after the last has landed.
    void addFoodAnimation(const LunchBoxManager::_cutFood& food, Callback<> done);
    /// Writes the fillings for the finished piece. If that fails, `saved` is not called and pieces show no fillings.
    void saveFoodNode(const Callback<void(RenderTexture*, const std::string&)>& saved = {});
    /// Brings the top slice for the player to press down.
    void showCover(Callback<> pressed);
    /// Marks the four slots for sticks.
    void showStickShadow();
    /// Stands the stick in the free slot at that point, if there is one, for the player to press in. Does nothing
    /// while another stick is waiting for that. The last of the four calls `pressedAll`, the others `pressedSome`.
    void showStick(int number, Vec2 worldPoint, const Callback<>& placed, Callback<> pressedSome,
                   Callback<> pressedAll);
    /// Brings the knife for diagonal 0 or 1. The first cut leads on to the second.
    void showCutNode(int cutNumber);
    void setCutCallback(Callback<> callback) { onCutDone = std::move(callback); }

    // Eating: everything but the stick

    void enableEat(Callback<void(const Touch&)> bitten, const Callback<>& finished);
    void resetEat();

private:
    struct Diagonal;

    static constexpr int slotCount = 4;
    /// Where the top slice lies on the fillings.
    static constexpr Vec2 coverPlace = middle + Vec2(0, 120);

    bool initWithType(SandwichType type);
    void addSauce();
    Sprite* addServing(const std::string& foodName, Vec2 landingSpot);
    bool hasFillings() const { return !foodNode->getChildren().empty(); }
    /// How far below `coverPlace` the top slice comes to lie when nothing but sauce is under it.
    Vec2 getCoverSag() const { return {0, hasFillings() ? 0 : 42}; }
    void pressCoverDown(Callback<> pressed);

    /// The part of a stick's picture that stays in sight when it has been pressed in.
    static Rect pressedRect(const Sprite* stick);
    static Sprite* createPressedStick(int number);
    int findFreeSlot(Vec2 worldPoint) const;
    void fillSlot(int slot, int number);
    void awaitPress(Sprite* stick, Callback<> pressed);
    void clearCutView();
    void bringKnife(const Diagonal& diagonal, Callback<> cutThrough);

    void showPiece();
    void showSavedFillings();

    Sprite* breadBottom = nullptr;
    Sprite* breadTop = nullptr;
    /// The two far servings of every filling, which are not part of the finished piece.
    std::vector<Sprite*> topPieces;
    std::vector<Sprite*> sticks;
    std::vector<Sprite*> stickCases;
    std::array<int, slotCount> stickSlots{};
    Node* foodNode = nullptr;
    Node* sauceStencil = nullptr;
    Node* caseLayer = nullptr;
    Node* stickLayer = nullptr;
    Node* contentNode = nullptr;
    ClippingNode* sauceClip = nullptr;
    /// In the space of `foodNode`; a slot that has been filled has the empty rectangle.
    std::array<Rect, slotCount> stickHitRects{
        {{-108, 0, 200, 163}, {87, 27, 105, 250}, {-108, 152, 200, 123}, {-194, 32, 89, 250}}};
    bool stickWaiting = false;
    Callback<> onCutDone;
};

} // namespace game

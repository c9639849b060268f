/*
 * Stacks a food's pictures by depth and parts them with a knife that waits for the player's cut.
 */
#include "scene/make_utils/nodes/food/ChoppedFoodNode.h"

#include "scene/make_utils/KnifeCut.h"

#include <algorithm>

namespace game {

ChoppedFoodNode::ChoppedFoodNode(const std::string& pathStem, int pieces, int pictures) : pieceCount(pieces)
{
    // With 3 pieces and 4 pictures the depths are 3, 2, 1 and 0, so the extra picture lies lowest.
    for (int piece = 0; piece < std::max(pieces, pictures); ++piece) {
        mainContent = add<Sprite>({}, pieceCount - piece, formatted("%s%d.png", pathStem.c_str(), piece + 1));
        mainContent->setTag(piece);
    }
}

void ChoppedFoodNode::chopOff(int piece, Vec2 knifePlace, double depth, Callback<> done)
{
    if (!expect(piece >= 0 && piece < pieceCount, "there is no such piece to chop off"))
        return;
    // For piece 0 of 3 the knife gets depth 2, under that piece and level with piece 1.
    auto* knife = add<Sprite>(knifePlace, pieceCount - piece - 1, kitchenKnifePicture);
    knife->setFlippedX(true);
    knife->setScale(0.7);
    awaitKnifeCut(knife, depth, [this, knife, piece, done = std::move(done)] {
        getChildByTag(piece)->run(
            sequence(moveBy(0.3, {40 - 12 * piece, 0}), call([knife] { knife->removeFromParent(); }), call(done)));
    });
}

} // namespace game

#pragma once

#include "scene/make_utils/nodes/MakeBaseNode.h"

namespace game {

/// A filling or a fruit on the chopping board: pictures laid over one another that together show the whole food,
/// and that the knife parts from right to left. The pieces are tagged from 0, which lies on top.
class ChoppedFoodNode : public MakeBaseNode {
public:
    /// The pictures are `<pathStem>1.png`, `<pathStem>2.png`... A food may show more pictures than it has pieces: those
    /// beyond its pieces lie beneath them and are never chopped off.
    ChoppedFoodNode(const std::string& pathStem, int pieces, int pictures = 0);

    /// Puts a knife behind the piece. A tap drives it down by `depth`; the piece slides aside, the knife goes, and
    /// `done` is called.
    void chopOff(int piece, Vec2 knifePlace, double depth, Callback<> done);

private:
    int pieceCount;
};

} // namespace game

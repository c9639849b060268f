#pragma once

#include "scene/make_utils/nodes/machines/IceCrusherBase.h"

namespace game {

/// The ice crusher with a crank: each swipe up or down turns it once and makes one piece.
class IceManualMachineNode : public IceCrusherBase {
public:
    bool init() override;

    /// Called for every accepted swipe, before the crank turns.
    Callback<> onCrankTurned;

    /// Arms the crank; `done` is called once, when the third piece has appeared, however the swipes overlap.
    void makeIce(const Callback<>& done);
    void pourOneIce(const Callback<>& done) { dropCube({-61, 207, 120, 13}, done); }

private:
    bool hasPiecesLeft() const { return iceCount <= pieceCount; }
    void turnCrank(const Callback<>& afterLastPiece);
    void makePiece(const Callback<>& afterLastPiece);

    Sprite* crankSprite = nullptr;
};

} // namespace game

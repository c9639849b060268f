#pragma once

#include "scene/make_utils/nodes/MakeBaseNode.h"

namespace game {

/// What both ice crushers have: a door that a tap swings, and a tub that fills with three pieces of crushed ice.
class IceCrusherBase : public MakeBaseNode {
public:
    /// Both point at the door, wait for a tap on it, swing it and then call back.
    void openDoor(const Callback<>& done) { swingDoorOnTap(-90, done); }
    void closeDoor(const Callback<>& done) { swingDoorOnTap(90, done); }

    /// Takes away the tub and the crushed ice in it.
    void removeBottom();

protected:
    static constexpr int pieceCount = 3;
    static constexpr int tubTag = 123;
    /// The tags of the pieces count on from this one.
    static constexpr int secondTubTag = 124;

    /// `name` is a file name without its folder and ending.
    static std::string picturePath(const std::string& name);
    Sprite* addPicture(const std::string& name, int z, Vec2 place = {});

    /// Lets a cube appear somewhere in the area, turned any way.
    void dropCube(const Rect& area, const Callback<>& done);
    /// Fades a piece in while shavings fall from the chute.
    void crushPiece(const std::string& name, int pieceTag, Vec2 chute, int shavingsZ, const Callback<>& done);

    Sprite* doorSprite = nullptr;
    /// The number of the next piece, counted from 1.
    int iceCount = 1;

private:
    void swingDoorOnTap(double degrees, const Callback<>& done);
};

} // namespace game

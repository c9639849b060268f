#pragma once

#include "scene/make_utils/nodes/MakeBaseNode.h"

namespace game {

/// A tray of twelve ice cubes that is dragged to a point and emptied there by a tilt of the device or a tap.
class IceContainerNode : public MakeBaseNode {
public:
    bool init() override;

    /// `done` is called when the tray has tipped, as its first cube starts to slide.
    void setPourWorldPoint(Vec2 point, const Callback<>& done);
    /// Pours at once.
    void accelerateRotateDone();

private:
    void askForTilt();
    void slideCubesOut();

    Callback<> pourDoneCallback;
    std::vector<Sprite*> iceCubes;
};

} // namespace game

#pragma once

#include "scene/make_utils/nodes/MakeBaseNode.h"

namespace game {

/// A bottle that is dragged to a point, tips over there and lets one drop fall for each tap.
class TapDropNode : public MakeBaseNode {
public:
    explicit TapDropNode(const std::string& picture) : bottleSprite(addMainPicture(picture)) {}

    Callback<> onTouchBegin;
    /// The bottle has tipped over and takes taps.
    Callback<> onReadyToDrop;
    Callback<> onDrop;
    /// The bottle is upright again after its last drop.
    Callback<> onDropFinished;

    /// The taps that are left before the bottle stands up again.
    int getDropStartedCount() const { return dropStartedCount; }
    void setDropStartedCount(int count) { dropStartedCount = count; }

    void setPourWorldPoint(Vec2 point);
    /// Returns to where the bottle stood when the pour point was set.
    void backToOriginal(const Callback<>& done);

private:
    void awaitTaps();
    void drop(ComponentTouchMove* tap);

    Sprite* bottleSprite;
    int dropStartedCount = 1;
};

} // namespace game

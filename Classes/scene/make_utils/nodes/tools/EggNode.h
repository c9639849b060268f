#pragma once

#include "scene/make_utils/nodes/MakeBaseNode.h"

namespace game {

/// An egg that is dragged to a point and stays there to be tapped.
class EggNode : public MakeBaseNode {
public:
    explicit EggNode(const std::string& picture) : eggSprite(addMainPicture(picture)) {}

    /// Once the egg has arrived, `onTap` is called at the end of every touch on it.
    void setPourWorldPoint(Vec2 point, const Callback<>& onTap);

private:
    void awaitTaps(const Callback<>& onTap);

    Sprite* eggSprite;
};

} // namespace game

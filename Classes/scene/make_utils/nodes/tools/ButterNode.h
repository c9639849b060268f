#pragma once

#include "scene/make_utils/nodes/MakeBaseNode.h"

namespace game {

/// A block of butter that the player carries to a point and uses up there, tap by tap.
class ButterNode : public MakeBaseNode {
public:
    /// Butter that shrinks a little at each tap and never runs out.
    explicit ButterNode(const std::string& path) : butter(addMainPicture(path)) {}
    /// Butter that shows the numbered pictures from `range.x` to `range.y` in turn and is gone one tap later.
    static ButterNode* createPicChange(const std::string& pattern, Vec2 range);

    /// `arriveCallback` is called at the point, and `tapped` for every tap there.
    void setPourWorldPoint(Vec2 worldPoint, Callback<> tapped);

private:
    void awaitTaps(const Callback<>& tapped);
    /// Returns whether any butter is left.
    bool takePiece();

    Sprite* butter;
    Vec2 picIndex; ///< the number of the picture shown, and that of the last
    std::string picPattern;
};

} // namespace game

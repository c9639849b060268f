#pragma once

#include "scene/make_utils/nodes/MakeBaseNode.h"

namespace game {

/// A shaker that the player carries to a point, where it shakes and from where it returns by itself.
class SaltNode : public MakeBaseNode {
public:
    explicit SaltNode(const std::string& path) : shaker(addMainPicture(path)) {}

    /// The node becomes a child of the shaker's picture.
    void addContent(Node* content) { shaker->addChild(content); }
    /// `tipped` is called when the shaker is upside down, `done` when it is home again.
    void setPourWorldPoint(Vec2 worldPoint, Callback<> tipped, Callback<> done);

private:
    void shake(const Callback<>& tipped, const Callback<>& done);

    Sprite* shaker;
};

} // namespace game

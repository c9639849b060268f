#pragma once

#include "depends/component/scribble/fill/BoundaryFill.h"

namespace game {

/// Shows a line-art picture, reaching up and right from its origin, and fills the regions between its black lines.
class BoundaryFillNode : public Node, public BoundaryFill {
public:
    using Node::init;
    /// Fails when the picture cannot be loaded.
    virtual bool init(const std::string& path);

    Sprite* getLineArt() const { return lineArt; }
    Size getSize() const { return lineArt->getContentSize(); }
    /// The pixel under a world point, which may lie off the picture.
    Pixel toPixel(Vec2 world) const;

    /// Fills the region at the world point. It shows after `updateImage`.
    void fill(Color paint, Vec2 world);
    void updateImage() { lineArt->getTexture()->update(pixels); }

private:
    Ref<Sprite> lineArt;
};

} // namespace game

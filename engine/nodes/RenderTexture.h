#pragma once

#include "engine/graphics/Canvas.h"
#include "engine/nodes/Sprite.h"

namespace engine {

/// A canvas of one pixel a point, transparent at first, on which clipping works as on the screen. The node has no
/// size; its child sprite shows the canvas, centred on the node's origin.
class RenderTexture : public Node {
public:
    /// The size is truncated to whole pixels; an empty canvas is valid and stays empty.
    explicit RenderTexture(Size extent);

    Sprite* getSprite() const { return sprite; }
    /// Its rows run from the bottom up, so a sprite of one's own must be flipped vertically to show it upright.
    Texture* getTexture() const { return canvas.getTexture(); }

    void clear(Color fill = colors::transparent);
    /// Draws the node and its descendants at once, ignoring its ancestors: its position counts from the canvas's
    /// lower-left corner, after which `placement` applies.
    void paint(Node* node, const Transform& placement = {});
    /// Everything that `drawing` draws goes onto the canvas, batched as usual.
    void paint(const std::function<void(Renderer&)>& drawing);

    /// The canvas as it is seen: upright, with straight alpha.
    Image readImage() const;
    /// Writes the canvas into the writable folder. Returns the full path, or nothing (and logs) on failure.
    [[nodiscard]] std::string saveToFile(const std::string& fileName) const;

private:
    Canvas canvas;
    Ref<Sprite> sprite;
};

} // namespace engine

#pragma once

#include "engine/nodes/ClippingNode.h"
#include "scene/make_utils/nodes/MakeBaseNode.h"

namespace game {

/// A cup with a ball of shaved ice whose three parts, numbered 0 to 2, are flavoured one by one.
/// A call that needs the shape or the ice area before it exists is reported and does nothing.
class SnowConeNode : public MakeBaseNode {
public:
    explicit SnowConeNode(int cup);

    void setCupVisible(bool shown);

    /// Builds the three parts, unseen at first. Only the first call counts.
    void setShape(int shape);
    void setShapeOpacity(int opacity);
    /// Makes a part blink.
    void showPartAnimation(int part);
    /// Covers a part with a flavour's picture, and takes away the picture of `showJuiceShape`.
    void showPart(int part, const std::string& picture, bool animated);
    /// Shows one picture for the whole shape, behind its parts.
    void showJuiceShape(const std::string& picture);

    /// Makes the area that `setIce` fills. Only the first call counts.
    void setIceClipping(const std::string& stencil, Vec2 place);
    void setIce(const std::string& picture, Vec2 place);
    void showIce(Vec2 /*place*/, bool /*shown*/) {}

private:
    /// An unseen cut-out of a part's shape that shows the picture.
    ClippingNode* addCutOut(int part, const std::string& picture, int z);
    Node* findPart(int part) const;
    void stopParts();

    const std::string coneFolder = "res/snow_cone/7-9/";
    const std::string shapeFolder = "res/snow_cone/10-14/";
    ClippingNode* iceClipper = nullptr;
    Node* shapeParts = nullptr;
    Sprite* juiceShape = nullptr;
};

} // namespace game

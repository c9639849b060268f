#pragma once

#include "engine/nodes/ClippingNode.h"
#include "scene/make_utils/nodes/MakeBaseNode.h"

namespace game {

/// A container: a back picture, named contents, and a front rim over them all. Contents lie either in the bowl
/// itself or in its mask, which shows them only inside the container. Positions count from the bowl's centre.
class BowlNode : public MakeBaseNode {
public:
    /// An empty front path gives no rim.
    explicit BowlNode(const std::string& bowlPath, const std::string& frontPath = {});

    /// The content is transparent until `setContentVisible` shows it.
    void addContent(const std::string& path, const std::string& contentName, int z, Vec2 place);
    void addContent(Node* content, const std::string& contentName, int z, Vec2 place);
    /// For an unknown name nothing happens, and `done` is not called.
    void setContentVisible(const std::string& contentName, Callback<> done, bool shown, bool animated);

    /// The mask lies at z-order 2. Until it is made, the operations on it do nothing.
    void initMaskNode(const std::string& stencilPath);
    ClippingNode* getMaskNode() const { return maskNode; }
    /// The content shows at once.
    void addContentToMask(const std::string& path, const std::string& contentName, int z, Vec2 place);
    void addContentToMask(Node* content, const std::string& contentName, int z, Vec2 place);
    /// Lets the content rise to its place from one height below.
    void showContentInMask(const std::string& contentName);
    void setContentInMaskVisible(const std::string& contentName, Callback<> done, bool shown, bool animated);

    Rect getBowlRect() const { return bowl->getBoundingBox(); }
    /// Changes those of the pictures that the bowl has; an empty stencil path keeps the stencil.
    void updateBowlConfig(const std::string& bowlPath, const std::string& frontPath, const std::string& stencilPath);

    /// Lets the player carry the bowl to the point.
    void setPourWorldPoint(Vec2 worldPoint, Callback<> arrived) { letPlayerCarryTo(worldPoint, std::move(arrived)); }
    /// A tilt to the angle, or a tap, turns the bowl to it and calls back, once.
    void beginPour(double angle, Callback<> poured);
    void accelerateRotateDone() { tipTo(pourAngle, pourCallback); }
    void endPour() {}

private:
    Node* findInMask(const std::string& contentName) const;

    Sprite* bowl;
    Sprite* front;
    Sprite* maskSprite = nullptr;
    ClippingNode* maskNode = nullptr;
    Callback<> pourCallback;
    double pourAngle = 0;
};

} // namespace game

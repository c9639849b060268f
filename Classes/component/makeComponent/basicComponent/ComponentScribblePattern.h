#pragma once

#include "component/makeComponent/basicComponent/ComponentBase.h"
#include "depends/component/scribble/painters/ScribblePatternNode.h"

namespace game {

/// Colouring inside the lines: each stroke uncovers a picture, but only in the region of a mask in which it started.
/// The canvas and the mask are centred on the owner's origin. With a tool, the player drags that, and its lower-left
/// corner paints.
class ComponentScribblePattern : public ComponentBase {
public:
    ~ComponentScribblePattern() override;

    using ComponentBase::init;
    /// The canvas takes the mask's size for good.
    bool init(const std::string& maskPath);

    /// Each colour of the mask is a region; what is transparent belongs to none.
    void setMask(const std::string& path);
    void setBrush(const std::string& path) { patternNode->useBrush(path); }
    /// The picture that is uncovered.
    void setPattern(Sprite* picture);
    /// Once there is a tool, this changes only its picture.
    void setScribbleTool(const std::string& path, Vec2 place, Node* parent);
    void showScribbleTool(Vec2 place);

    ScribblePatternNode* getScribbleNode() const { return patternNode; }
    /// Shows what has been painted.
    Sprite* getSprite() const { return patternNode->getCanvas()->getSprite(); }

    void start() override;
    void stop() override;

    /// `onBegan` and `onMoved` are called only when paint is laid down.
    Callback<void(const Touch&)> onBegan, onMoved, onEnded, onCancelled;

protected:
    void onAdd() override;
    void onRemove() override { stop(); }

private:
    void loadMask(const std::string& path);
    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void endStroke(const Touch& touch, const Callback<void(const Touch&)>& report);
    /// Chooses the region under the brush, if there is one, for the rest of the stroke.
    bool pickColor(const Touch& touch);
    bool grabTool(const Touch& touch);
    void dragTool(const Touch& touch);

    Ref<TouchListener> touchListener;
    Ref<ScribblePatternNode> patternNode;
    Image maskImage;
    Ref<Sprite> maskSprite;
    Weak<Sprite> scribbleTool;
    Vec2 toolTouchOffset;
    bool painting = false;
};

} // namespace game

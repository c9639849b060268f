#pragma once

#include "component/makeComponent/basicComponent/ComponentBase.h"

namespace game {

/// Makes a placed sticker editable. A touch shows a frame by which the sticker is dragged, with a button that zooms
/// and turns it and one that deletes it. The frame hides when it is left alone or the player touches elsewhere.
class ComponentDecoration : public ComponentBase {
public:
    ~ComponentDecoration() override;

    /// The sticker was touched while its frame was hidden.
    Callback<> onSelected;
    /// The owner is removed right after this call.
    Callback<> onDeleted;

    /// All three pictures must be set before `start`.
    void setFrame(const std::string& path);
    void setZoomButtonTexture(const std::string& path);
    void setDeleteButtonTexture(const std::string& path);
    /// Where the owner's anchor may be dragged, in world coordinates; the whole window unless set.
    void setMoveArea(const Rect& area) { moveArea = area; }

    void start() override;
    void setFrameVisible(bool visible);

    void hideFrameTimer(double seconds);
    void addTouchEventListener();
    void removeTouchEventListener();

protected:
    void onRemove() override { removeTouchEventListener(); }

private:
    void fitFrame();
    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded(const Touch& touch);
    void onTouchCancelled();
    bool select(const Touch& touch);
    bool grab(const Touch& touch);
    void zoom(const Touch& touch);
    void drag(const Touch& touch);

    Ref<Sprite> frameSprite;
    Ref<Sprite> zoomButton;
    Ref<Sprite> deleteButton;
    double touchStartRotation = 0;
    /// The zoom button's distance from the frame's middle at scale 1.
    double frameRadius = 0;
    int idleTicks = 0;
    bool isZooming = false;
    bool isMoving = false;
    bool isFrameHidden = false;
    Rect moveArea = director().getVisibleRect();
    Ref<TouchListener> touchListener;
    Timer idleTimer;
};

} // namespace game

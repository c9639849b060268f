#pragma once

#include "component/makeComponent/combinedComponent/ComponentTouchMoveToTarget.h"

namespace game {

/// Moves its owner, a knife: in straight strokes that run by themselves, or sawing as the finger pulls it down.
class ComponentCutter : public ComponentBase {
public:
    enum CutMode { kCutModeAuto, kCutModeDrag };

    /// Strokes go down, up, down...
    struct _cutModeAutoConfig {
        double distance = 50;
        double duration = 0.3; ///< of one stroke
        int count = 5;
    };

    struct _cutModeDragConfig {
        _cutModeDragConfig(double depth, double angle, double downOffset, double stroke, double step);

        double cutDepth;
        double toolOffsetAngle; ///< of the sawing path from the vertical; strictly between 10 and 80
        double downAngleOffset; ///< how much steeper the strokes to the right are; less than `toolOffsetAngle`
        double strokeLength;    ///< horizontally, like `stepPerTick`
        double stepPerTick;
    };

    /// While sawing, each tick reports one of these two.
    Callback<> onCutting;
    Callback<> onCutIdle;
    Callback<> onCutDone;
    Callback<> onArrived;

    CutMode getCutMode() const { return cutMode; }
    void setCutMode(CutMode value) { cutMode = value; }
    _cutModeAutoConfig getAutoCutConfig() const { return autoCutConfig; }
    void setAutoCutConfig(const _cutModeAutoConfig& value) { autoCutConfig = value; }
    _cutModeDragConfig getDragCutConfig() const { return dragCutConfig; }
    void setDragCutConfig(const _cutModeDragConfig& value) { dragCutConfig = value; }

    void start() override;
    /// Lets the player drag the knife to the point, where it reports `onArrived` and starts.
    void setTargetWorldPoint(Vec2 point, double triggerDistance);

protected:
    void onRemove() override;

private:
    void doAutoCut();
    void doDragCut();
    void dragCut();
    Vec2 sawingStep() const;
    void stopSawing();
    void addTouchEventListener();
    void removeTouchEventListener();

    CutMode cutMode = kCutModeAuto;
    _cutModeAutoConfig autoCutConfig;
    _cutModeDragConfig dragCutConfig{100, 20, 10, 10, 0.5};
    Weak<ComponentTouchMoveToTarget> targetComponent;
    Ref<TouchListener> touchListener;
    Timer sawTimer;
    Vec2 cutStartPoint;
    Vec2 dragTargetPoint;
    bool sawingRight = false;
    double strokeTravel = 0;
};

} // namespace game

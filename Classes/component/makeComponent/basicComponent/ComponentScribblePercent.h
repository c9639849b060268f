#pragma once

#include "component/makeComponent/basicComponent/ComponentBase.h"

namespace game {

class ScribbleNode;

/// Measures, at an interval, how much of a target picture has been painted on its owner, a `ScribbleNode`, or erased
/// from it. Pixels that are black or all but transparent do not count. Set everything before `start`.
class ComponentScribblePercent : public ComponentBase {
public:
    void start() override;
    void pause() override { timer.pause(); }
    void resume() override { timer.resume(); }
    void stop() override { timer.stop(); }

    /// Whether the player erases a painted canvas, as opposed to painting an empty one.
    bool getIsScribbleBrushTypeEraser() const { return isScribbleBrushTypeEraser; }
    void setIsScribbleBrushTypeEraser(bool value) { isScribbleBrushTypeEraser = value; }
    const std::string& getScribbleTargetPath() const { return scribbleTargetPath; }
    void setScribbleTargetPath(const std::string& path) { scribbleTargetPath = path; }
    double getCheckDuration() const { return checkDuration; }
    void setCheckDuration(double seconds) { checkDuration = seconds; }

    /// The fraction last measured, not clamped; 0 before the first check and for a target in which nothing counts.
    double getPercentComplete() const { return percentComplete; }

    /// Called after every check.
    Callback<void(double)> onPercent;

protected:
    void onRemove() override { stop(); }

private:
    void checkSchedule();

    bool isScribbleBrushTypeEraser = true;
    std::string scribbleTargetPath;
    double checkDuration = 0.2;
    double percentComplete = 0;
    ScribbleNode* scribbleNode = nullptr;
    int eraseBaseCount = 0;
    int paintTargetCount = 0;
    Timer timer;
};

} // namespace game

#pragma once

#include "component/makeComponent/basicComponent/ComponentBase.h"

#include <limits>
#include <variant>

namespace game {

/// Once started, measures twenty times a second where its owner's anchor is, whether or not the owner is on stage.
class ComponentDistanceToTarget : public ComponentBase {
public:
    /// Measures the distance to a world point.
    explicit ComponentDistanceToTarget(Vec2 targetPoint);
    /// Measures 1 inside a world rectangle and 0 outside it.
    explicit ComponentDistanceToTarget(const Rect& targetRect);

    Callback<void(double)> onDistance;

    /// The last measurement; farther than anything before the first.
    double getCurrentDis() const { return currentDis; }

    void start() override;
    void pause() override { timer.pause(); }
    void resume() override { timer.resume(); }
    void stop() override { timer.stop(); }

protected:
    void onRemove() override { stop(); }

private:
    void measure();

    std::variant<Vec2, Rect> target;
    double currentDis = std::numeric_limits<float>::max();
    Timer timer;
};

} // namespace game

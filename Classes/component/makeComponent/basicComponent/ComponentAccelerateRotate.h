#pragma once

#include "component/makeComponent/basicComponent/ComponentBase.h"

namespace game {

/// Tilts its owner with the device, 90 degrees for each unit of gravity, between a start and an end rotation.
/// At the end rotation it reports and stops. The caller switches the accelerometer on and off.
class ComponentAccelerateRotate : public ComponentBase {
public:
    explicit ComponentAccelerateRotate(double endDegrees);

    Callback<> onFinished;

    /// One bound of the tilt. `start` then replaces it by the owner's rotation, which a flat device keeps.
    double getStartRotation() const { return startRotation; }
    void setStartRotation(double value) { startRotation = value; }
    double getEndRotation() const { return endRotation; }
    void setEndRotation(double value) { endRotation = value; }
    /// How near to the end counts as there.
    double getDeviationRotation() const { return deviationRotation; }
    void setDeviationRotation(double value) { deviationRotation = value; }

    void start() override;
    void pause() override { accelerationListener->enabled = false; }
    void resume() override { accelerationListener->enabled = true; }
    void stop() override { pause(); }

protected:
    void onRemove() override { accelerationListener->detach(); }

private:
    void follow(const Acceleration& acceleration);

    double startRotation = 0;
    double endRotation;
    double deviationRotation = 0.1;
    double rotationLowerBound = 0;
    double rotationUpperBound = 0;
    Ref<AccelerationListener> accelerationListener = create<AccelerationListener>();
};

} // namespace game

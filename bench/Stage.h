#pragma once

#include "bench/Comparison.h"
#include "engine/scene/Scene.h"
#include "shell/headless/SimulatedDevice.h"

namespace bench {

/// A running empty scene on a phone's surface, with the real package.
class Stage {
public:
    Stage();

    engine::Scene* getScene() const;
    /// Times the subject, up to its finished pixels, against the least that a frame can cost.
    void compareWithFloor(benchmark::State& state, const Contender& subject);

    shell::SimulatedDevice device{{.size = {1136, 640}}};
};

} // namespace bench

#pragma once

#include "depends/Prelude.h"
#include "engine/nodes/ProgressBar.h"

namespace game {

/// Shows where to cut: an upright line, centred on the origin, down which a tip runs once a second, wiping it away.
class CutterGuideLine : public Node {
public:
    CutterGuideLine();

    void start();
    /// Leaves the guide as it is at that moment.
    void stop();

private:
    Vec2 tipHome() const;

    ProgressBar* guideBar;
    Sprite* guideTip;
};

} // namespace game

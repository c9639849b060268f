#pragma once

#include "depends/Prelude.h"

namespace game {

enum AdvanceBlenderStatus : int { kBlenderStopped, kBlenderTurningOut, kBlenderTurningIn };

/// A hand mixer whose beaters stand still, turn in the air or turn in batter.
class AdvanceBlenderModel : public Node {
public:
    bool init() override;

    Sprite* getBody() const { return bodySprite; }
    /// Setting the present status again does not restart its animation.
    void setStatus(AdvanceBlenderStatus status);

    /// These three change what is shown and leave the status as it is.
    void runTurningAnimationIn();
    void runTurningAniamtionOut();
    void stopAnimation();

private:
    AdvanceBlenderStatus blenderStatus = kBlenderStopped;
    Sprite* turnSprite = nullptr;
    Sprite* bodySprite = nullptr;
    Sprite* flourSprite = nullptr;
    const std::string picturePrefix = "donut/make/tool/blender/";
};

} // namespace game

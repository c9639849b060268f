#pragma once

#include "engine/audio/AudioPlayer.h"
#include "engine/widgets/Button.h"
#include "scene/make_utils/nodes/machines/IceCrusherBase.h"

namespace game {

/// The electric ice crusher: one tap on its switch makes all three pieces, once in the machine's life.
class IceAutoMachineNode : public IceCrusherBase {
public:
    bool init() override;

    /// Arms the switch; `done` is called half a second after the third piece has appeared.
    void makeIce(const Callback<>& done);
    void pourOneIce(const Callback<>& done) { dropCube({-46, 78, 73, 0}, done); }
    /// Makes the next piece.
    void showIceContent();

private:
    void pressSwitch();
    void finishMaking();

    Callback<> iceMadeCallback;
    Button* switchButton = nullptr;
    bool isMaking = false;
    bool canSwitch = false;
    SoundId makingSoundId = noSound;
};

} // namespace game

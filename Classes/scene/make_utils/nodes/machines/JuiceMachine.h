#pragma once

#include "engine/widgets/Button.h"
#include "scene/make_utils/nodes/MakeBaseNode.h"

namespace game {

/// A syrup dispenser of one numbered flavour. Its switch is locked until the owner selects the machine.
class JuiceMachine : public MakeBaseNode {
public:
    explicit JuiceMachine(int flavour);

    /// Called as the stream starts.
    Callback<> onMachineOn;

    /// Frees or locks the switch; a running stream runs on.
    void setMachineSelect(bool selected);
    void onOffAction(bool on);

private:
    std::string machinePicture(const std::string& ending) const;
    std::string flowPicture(const std::string& frame) const;
    void startFlow();
    void dryUp();

    bool isOn = false;
    Button* switchButton = nullptr;
    int machineNumber;
    bool machineSelected = false;
    Sprite* flowSprite = nullptr;
};

} // namespace game

#pragma once

#include "engine/nodes/ProgressBar.h"
#include "engine/widgets/Button.h"
#include "scene/make_utils/nodes/MakeBaseNode.h"

#include <array>

namespace game {

/// A freezer. Switched on, it frosts over for six seconds and then switches itself off. If its owner has called
/// `froozenGood` by then it stays frozen for good; otherwise it thaws and can be switched on again.
class IceBoxNode : public MakeBaseNode {
public:
    bool init() override;

    /// After every tap on the switch: whether the freezer is now on.
    Callback<void(bool)> onSwitched;
    /// Every tick while it is on: the seconds since it was switched on.
    Callback<void(double)> onFreezing;
    Callback<> onFroozenDone;
    Callback<> onFroozenReset;

    /// How long the frost takes to appear. The freeze does not wait for it.
    double getFroozenDuration() const { return froozenDuration; }
    void setFroozenDuration(double seconds) { froozenDuration = seconds; }
    bool getIsFroozenOk() const { return isFroozenOk; }
    void setIsFroozenOk(bool value) { isFroozenOk = value; }

    void setContent(const std::string& picture, Vec2 place);
    void setContent(Node* content, Vec2 place);

    void onAction();
    void offAction();
    /// Holds the bar and the frost as they are.
    void resetAction();
    void progressUpdateTimer(double seconds);

    void froozenGood();
    void froozenBad() { isFroozenOk = false; }

private:
    static constexpr double freezingTime = 6;

    Sprite* addUnseen(const std::string& picture, int z);
    void addGauge();
    void flipSwitch();
    void thaw();
    std::array<Sprite*, 3> frost() const { return {doorSprite, iceDownSprite, iceUpSprite}; }

    double froozenDuration = freezingTime;
    bool isFroozenOk = false;
    Sprite* boxSprite = nullptr;
    Weak<Node> contentNode;
    Sprite* doorSprite = nullptr;
    Sprite* doorCoverSprite = nullptr;
    Sprite* okMark = nullptr;
    Sprite* iceUpSprite = nullptr;
    Sprite* iceDownSprite = nullptr;
    Button* switchButton = nullptr;
    ProgressBar* progressBar = nullptr;
    bool isOn = false;
    double froozenTime = 0;
    bool switchLocked = false;
};

} // namespace game

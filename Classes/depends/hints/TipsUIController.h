#pragma once

#include "depends/Prelude.h"
#include "depends/SingleTon.h"

#include <map>

namespace game {

/// The animated hints that show a child what to do next. There is at most one of each kind: a new hint replaces
/// the earlier one. Positions are in the parent's space.
class TipsUIController : public SingleTon<TipsUIController> {
public:
    enum TipKind {
        kTipClick,
        kTipRotate,
        kTipAccelerate, ///< tilting and pressing down
        kTipMove,
    };

    Sprite* showClickTip(Node* parent, Vec2 position);
    Sprite* showMoveTip(Node* parent, Vec2 from, Vec2 to);
    Sprite* showAccelerateTip(Node* parent, Vec2 position, bool right);
    Sprite* showDownTip(Node* parent, Vec2 position);
    Sprite* showMixTip90Degree(Node* parent, Vec2 position);
    Sprite* showMixTip45Degree(Node* parent, Vec2 position);

    void removeTipNode(TipKind kind);
    void removeClickTip() { removeTipNode(kTipClick); }
    void removeRotateTip() { removeTipNode(kTipRotate); }
    void removeAccelerateTip() { removeTipNode(kTipAccelerate); }
    void removeMoveTip() { removeTipNode(kTipMove); }
    void removeAllTips();

private:
    Sprite* showTip(TipKind kind, Node* parent, Vec2 position, const char* picture);

    const std::string tipsPath = "ui/tips/";
    std::map<TipKind, Weak<Node>> tips;
};

inline TipsUIController& hints()
{
    return *TipsUIController::getInstance();
}

} // namespace game

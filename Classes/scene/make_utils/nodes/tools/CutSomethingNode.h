#pragma once

#include "scene/make_utils/nodes/MakeBaseNode.h"

namespace game {

/// A food of numbered parts, laid over one another, that the player cuts apart from the last cut point to the first.
/// Cutting needs a knife and at least one cut point.
class CutSomethingNode : public MakeBaseNode {
public:
    /// Each point is where its cut lies when its turn comes: every earlier cut has moved it 40 to the left.
    /// `pattern` holds one `%d`. The parts are numbered from 1; `first` and `last` only give their number.
    CutSomethingNode(std::vector<Vec2> points, const std::string& pattern, int first, int last);

    /// The knife has been placed for the cut of that number.
    Callback<void(int, Sprite*)> onKnifeReady;
    Callback<> onCutFinished;

    /// Null when there is no such part.
    Sprite* getContent(int number) const { return number < 1 ? nullptr : getChildByTag<Sprite>(number); }

    void setKnife(const std::string& picture);
    void setKnifeZorder(int z);

    /// A tap on the knife makes each cut.
    void beginAutoCut();
    /// The knife saws while a finger pulls it down.
    void beginDragCut();

    /// Places the knife and the guide line for the current cut.
    void setupCutter();
    void finishCutOnePart();
    void showGuideLine(Vec2 point);
    void removeGuideLine();

private:
    bool canCut() const;
    void goToFirstCut();

    int currentCut = 0;
    int partCount;
    Sprite* knifeSprite = nullptr;
    std::vector<Vec2> cutPositions;
};

} // namespace game

/*
 * Carries butter to a point and then turns taps into used-up butter. `setPourWorldPoint` arms the
 * taps on arrival, and each tap goes through `takePiece`, which shrinks the block or shows its
 * next picture. A zero `picIndex` selects shrinking, so `createPicChange` needs a range other than
 * (0, 0).
 */
#include "scene/make_utils/nodes/tools/ButterNode.h"

#include "depends/actions/ActionHelper.h"

namespace game {

ButterNode* ButterNode::createPicChange(const std::string& pattern, Vec2 range)
{
    auto* node = create<ButterNode>(formatted(pattern.c_str(), static_cast<int>(range.x)));
    node->picIndex = range;
    node->picPattern = pattern;
    return node;
}

void ButterNode::setPourWorldPoint(Vec2 worldPoint, Callback<> tapped)
{
    letPlayerCarryTo(worldPoint, [this, tapped = std::move(tapped)] {
        arriveCallback();
        awaitTaps(tapped);
    });
    growWhileHeld();
}

void ButterNode::awaitTaps(const Callback<>& tapped)
{
    auto* taps = ComponentTouchMove::attachDetector(butter);
    taps->onClick = [this, taps, tapped](const Touch&) {
        butter->run(ActionHelper::createShakeAction(5));
        // The result decides whether another tap is accepted. `tapped` still runs for the tap that
        // takes the last piece.
        taps->setEnabled(takePiece());
        tapped();
    };
}

bool ButterNode::takePiece()
{
    if (picIndex == Vec2()) {
        butter->setScale(butter->getScale() - 0.15);
        return true;
    }
    // With a range of 1 to 3 the first two taps show pictures 2 and 3; the third raises the number
    // to 4, hides the butter and returns false.
    if (++picIndex.x > picIndex.y) {
        butter->setVisible(false);
        return false;
    }
    const int number = static_cast<int>(picIndex.x);
    const std::string path = formatted(picPattern.c_str(), number);
    logDebug("======%s==========", picPattern.c_str());
    logDebug("======%s,%d==========", path.c_str(), number);
    butter->setPicture(path);
    return true;
}

} // namespace game

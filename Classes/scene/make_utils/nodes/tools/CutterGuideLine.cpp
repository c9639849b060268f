/*
 * Runs two endless one-second loops side by side, a bar that empties from its top and a tip that
 * sinks by the bar's height, so the tip keeps to the bar's edge.
 */
#include "scene/make_utils/nodes/tools/CutterGuideLine.h"

namespace game {

CutterGuideLine::CutterGuideLine()
    : guideBar(add<ProgressBar>({0, 0}, 0, create<Sprite>("res/Sandwich/6/tips_cut0.png"))),
      guideTip(add<Sprite>({0, 0}, 0, "res/Sandwich/6/tips_cut1.png"))
{
    guideBar->setMidpoint({0, 0});
    guideBar->setChangeRate({0, 1});
    guideBar->setPercentage(100);
    guideTip->setPosition(tipHome());
}

void CutterGuideLine::start()
{
    // Without this a second start would stack new loops on the old ones.
    stop();
    guideBar->run(forever(sequence(progressTo(1, 0), progressTo(0, 100))));
    guideTip->run(forever(sequence(moveBy(1, {0, -guideBar->getContentSize().height}), placeAt(tipHome()))));
}

void CutterGuideLine::stop()
{
    guideBar->stopAllActions();
    guideTip->stopAllActions();
}

Vec2 CutterGuideLine::tipHome() const
{
    return {0, (guideBar->getContentSize().height + guideTip->getContentSize().height) / 2};
}

} // namespace game

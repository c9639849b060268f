// A batch's time in the pan, from raw to burnt, and the bar that shows it.

#include "depends/hints/TipsUIController.h"
#include "depends/layout/CMVisibleRect.h"
#include "scene/fries/FriesFryScene.h"
#include "scene/fries/FryingLayout.h"
#include "scene/make_utils/nodes/tools/BowlNode.h"

namespace game {

using namespace frying;

namespace {

constexpr const char* stageTimer = "fry";

void settle(Sprite* icon)
{
    // The icon hops without end and may be caught in mid-jump, so its height is put back by hand.
    icon->stopAllActions();
    icon->setPosition({icon->getPosition().x, 18});
}

} // namespace

void FriesFryScene::initProgress()
{
    Sprite* bar = place("ui/fry_progress/progress_d.png", {480, 588}, topmost);
    fryProgress =
        bar->add<ProgressBar>(bar->getContentSize().middle(), 1, create<Sprite>("ui/fry_progress/progress_u.png"));
    // This midpoint and change rate make the bar fill from left to right.
    fryProgress->setMidpoint({0, 0});
    fryProgress->setChangeRate({1, 0});
    // The icons for raw, ready and overdone stand at x 28, 188 and 348. A stage's icon has the
    // index `stage - kRaw`, and scale 0 hides it until announceStage pops it up.
    for (int stage = kRaw; stage < kBurnt; ++stage) {
        const std::string picture = formatted("ui/fry_progress/potato%d.png", stage);
        progressIcons.push_back(bar->add<Sprite>({28 + 160 * (stage - kRaw), 19}, 2, picture));
        progressIcons.back()->setScale(0);
    }
}

void FriesFryScene::startFry()
{
    pan->setContentVisible(bubblesInPan, {}, true, true);
    panBubbles->run(forever(ActionHelper::createAnimate("res/frechfries/3/bubbles%d.png", 0, 1, 0.1)));
    // The first call makes the batch raw at once and the timer does the rest: ready after 4
    // seconds, overdone after 8, burnt after 12. The bar below is given the same 12 seconds.
    // `fryStage` must be kEmpty on entry.
    fry();
    schedule(stageTimer, stageSeconds, [this](double) { fry(); });
    changeSpoonTouch(kSpoonToPan);
    fryProgress->run(progressTo(3 * stageSeconds, 100));
}

void FriesFryScene::fry()
{
    if (fryStage != kEmpty)
        settle(progressIcons[fryStage - kRaw]);
    ++fryStage;
    // Scooping works only between seconds 4 and 8. Before and after that, dropColanderInPan turns
    // the colander away.
    canScoop = fryStage == kReady;
    if (fryStage == kBurnt) {
        // The reset runs as an action, so that stopFry does not unschedule the timer from inside
        // its own callback. The return below matters as well, because there is no icon for kBurnt.
        run(call([this] {
            resetFry();
            fryFailed();
        }));
        return;
    }
    if (fryStage == kReady)
        offerColander();
    else if (fryStage == kOverdone)
        showSmoke();
    announceStage();
}

void FriesFryScene::announceStage()
{
    panFries->setPicture(formatted("res/frechfries/3/potato%d.png", fryStage));
    Sprite* icon = progressIcons[fryStage - kRaw];
    icon->run(ActionHelper::createScalePop());
    icon->run(forever(sequence(jumpInPlace(0.3, 30, 1), delay(0.3))));
}

void FriesFryScene::offerColander()
{
    const auto showHint = [this] { showDragHint({742, 389}, {355, 369}); };
    // Only the first batch has to wait for the colander to fly in; later it already lies on the
    // cloth.
    if (std::exchange(firstColander, false))
        ActionHelper::moveInToSceneBounce(colander, design(colanderOnCloth), kActionDirectionRight, showHint);
    else
        showHint();
}

void FriesFryScene::showSmoke()
{
    hints().removeAllTips();
    smoke = place("res/frechfries/2/smoke.png", {275, 285}, SmokeZ);
    smoke->setAnchor({0.5, 0});
    // Starts without height and, anchored at its foot, grows upwards. It fades over 4 seconds, as
    // long as the overdone stage lasts.
    smoke->setScale(1, 0);
    smoke->run(together(moveBy(4, {0, 30}), fadeOut(4), scaleTo(0.8, 1)));
}

void FriesFryScene::stopFry()
{
    unschedule(stageTimer);
    fryProgress->stopAllActions();
    fryProgress->setPercentage(0);
}

void FriesFryScene::resetFry()
{
    // Harmless to repeat: on the way through scoop, putInSpoon has already stopped the frying.
    stopFry();
    fryStage = kEmpty;
    canScoop = false;
    panFries->setPicture(rawFriesPicture);
    for (Sprite* icon : progressIcons) {
        settle(icon);
        icon->setScale(0);
    }
    hints().removeAllTips();
    if (smoke)
        std::exchange(smoke, nullptr)->removeFromParent();
}

void FriesFryScene::fryFailed()
{
    calmOil();
    // The same batch fries again after one second. No pile is taken from the plate and
    // `friedBatches` stays as it is, so burning costs only time.
    panFries->run(sequence(fadeOut(0.5), call([this] { panFries->setPicture(rawFriesPicture); }), fadeIn(0.5),
                           call([this] { startFry(); })));
}

void FriesFryScene::calmOil()
{
    panBubbles->stopAllActions();
    panBubbles->setOpacity(0);
}

} // namespace game

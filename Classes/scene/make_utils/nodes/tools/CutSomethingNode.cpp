/*
 * Cuts a row of overlapping parts from the last cut point to the first. Either begin method puts a
 * fresh cutter on the knife and calls `goToFirstCut`; from then on `setupCutter` places the knife,
 * the cutter reports a finished cut, and `finishCutOnePart` slides the parts and sets up the next.
 * `currentCut` counts down through this loop, and `onCutFinished` ends it. The knife must be set
 * before either begin method is called.
 */
#include "scene/make_utils/nodes/tools/CutSomethingNode.h"

#include "component/makeComponent/combinedComponent/ComponentCutter.h"
#include "depends/audio/CMAudioUtil.h"
#include "depends/audio/SoundConfig.h"
#include "scene/make_utils/nodes/tools/CutterGuideLine.h"

namespace game {
namespace {

constexpr int guideTag = 1234;

void startCuttingSound()
{
    cues().playLoopEffect("sound/sound1/cut.mp3");
}

} // namespace

CutSomethingNode::CutSomethingNode(std::vector<Vec2> points, const std::string& pattern, int first, int last)
    : partCount(last - first + 1), cutPositions(std::move(points))
{
    for (int part = 1; part <= partCount; ++part) {
        // Parts get odd z-orders, falling with the number: of three, part 1 lies at 5, part 2 at 3
        // and part 3 at 1. The even ones between are left for the knife.
        mainContent = add<Sprite>({}, 2 * (partCount - part) + 1, formatted(pattern.c_str(), part));
        mainContent->setTag(part);
    }
}

void CutSomethingNode::setKnife(const std::string& picture)
{
    if (knifeSprite)
        knifeSprite->removeFromParent();
    knifeSprite = add<Sprite>({}, 0, picture);
    knifeSprite->setVisible(false);
}

void CutSomethingNode::setKnifeZorder(int z)
{
    if (knifeSprite)
        knifeSprite->setZOrder(z);
}

bool CutSomethingNode::canCut() const
{
    return knifeSprite && expect(!cutPositions.empty(), "there is no point to cut at");
}

void CutSomethingNode::beginAutoCut()
{
    if (!canCut())
        return;
    // Drops the cutter and tap detector of an earlier begin call, which would otherwise react
    // alongside the new ones.
    knifeSprite->removeAllComponents();
    auto* cutter = knifeSprite->attach<ComponentCutter>();
    cutter->setCutMode(ComponentCutter::kCutModeAuto);
    cutter->setAutoCutConfig({getContentSize().height, 0.3, 1});

    auto* tap = ComponentTouchMove::attachDetector(knifeSprite);
    tap->onEnded = [tap, cutter](const Touch&) {
        // No further taps while the knife is cutting; `onCutDone` lets them in again.
        tap->setEnabled(false);
        cutter->start();
        startCuttingSound();
    };
    cutter->onCutDone = [this, tap = Weak(tap)] {
        if (tap)
            tap->setEnabled(true);
        finishCutOnePart();
        cues().stopLoopEffect();
    };
    goToFirstCut();
}

void CutSomethingNode::beginDragCut()
{
    if (!canCut())
        return;
    knifeSprite->removeAllComponents();
    auto* cutter = knifeSprite->attach<ComponentCutter>();
    cutter->setCutMode(ComponentCutter::kCutModeDrag);
    cutter->setDragCutConfig({getContentSize().height, 20, 10, 10, 1});
    cutter->onCutting = startCuttingSound;
    cutter->onCutIdle = [] { sounds().stopAllEffect(); };
    cutter->onCutDone = [this, cutter] {
        // Half a second is longer than the 0.4 after which `finishCutOnePart` places the knife
        // again, so the cutter starts from the new position. Keep this delay the longer one. The
        // `Ref` keeps the cutter alive until then.
        run(after(0.5, [cutter = Ref(cutter)] { cutter->start(); }));
        finishCutOnePart();
        cues().stopLoopEffect();
    };
    goToFirstCut();
    cutter->start(); // once the knife is in place: the depth of a cut counts from here
}

void CutSomethingNode::goToFirstCut()
{
    currentCut = static_cast<int>(cutPositions.size());
    setupCutter();
}

void CutSomethingNode::setupCutter()
{
    if (!knifeSprite || currentCut < 1)
        return;
    const Vec2 point = cutPositions[currentCut - 1];
    knifeSprite->setPosition(point + Vec2(96, -84));
    // Slips the knife between the parts it separates: with three parts, cut 2 gives 2, between
    // part 3 at 1 and part 2 at 3. This overrides an earlier `setKnifeZorder`; `onKnifeReady`
    // comes late enough to change it.
    knifeSprite->setZOrder(2 * (partCount - currentCut));
    knifeSprite->setVisible(true);
    showGuideLine(point);
    onKnifeReady(currentCut, knifeSprite);
}

void CutSomethingNode::finishCutOnePart()
{
    removeGuideLine();
    // Everything left of the cut moves together. With three parts and two cuts, parts 1 and 2 move
    // 40, then part 1 another 40, which leaves a gap of 40 at each cut.
    for (int number = 1; number <= currentCut; ++number)
        if (Sprite* part = getContent(number))
            part->run(moveBy(0.3, {-40, 0}));
    if (--currentCut < 1)
        onCutFinished();
    else
        run(after(0.4, [this] { setupCutter(); }));
}

void CutSomethingNode::showGuideLine(Vec2 point)
{
    removeGuideLine();
    auto* guide = add<CutterGuideLine>(point - Vec2(0, 60), 100);
    // Shares the tag space with the parts, so it must stay clear of their numbers, or `getContent`
    // and `removeGuideLine` could find the wrong node.
    guide->setTag(guideTag);
    guide->start();
}

void CutSomethingNode::removeGuideLine()
{
    if (Node* guide = getChildByTag(guideTag))
        guide->removeFromParent();
}

} // namespace game

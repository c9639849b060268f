/*
 * Compares the number of painted pixels on a scribble canvas with that of a target picture.
 * `start` counts the target once; a timer then reads the canvas back, counts it by the same rule
 * and reports the share.
 */
#include "component/makeComponent/basicComponent/ComponentScribblePercent.h"

#include "depends/component/scribble/ScribbleNode.h"
#include "depends/component/scribble/ScribbleUtil.h"

#include <algorithm>

namespace game {
namespace {

int countPainted(const Image& image)
{
    constexpr int faintestAlpha = 10;
    // An alpha of 10 is still ignored, 11 counts.
    const auto isPainted = [](Color pixel) { return pixel.a > faintestAlpha && (pixel.r | pixel.g | pixel.b) != 0; };
    return static_cast<int>(std::ranges::count_if(image.getPixels(), isPainted));
}

double shareOf(int part, int whole)
{
    return whole > 0 ? static_cast<double>(part) / whole : 0;
}

} // namespace

void ComponentScribblePercent::start()
{
    if (!getOwner())
        return;
    if (scribbleTargetPath.empty()) {
        logDebug("%s : %s", "start", "waring: must set scirrble target path");
        return;
    }
    scribbleNode = dynamic_cast<ScribbleNode*>(getOwner());
    if (!scribbleNode)
        return;

    // Drawn, not merely decoded, so that it loses the same faint pixels as the canvas does.
    const int goal = countPainted(ScribbleUtil::getImage(create<Sprite>(scribbleTargetPath)));
    // Only the count for the current mode is filled in; the other stays 0, for which `shareOf`
    // returns 0.
    eraseBaseCount = isScribbleBrushTypeEraser ? goal : 0;
    paintTargetCount = isScribbleBrushTypeEraser ? 0 : goal;
    timer.start(checkDuration, [this](double) { checkSchedule(); });
    timer.resume();
}

void ComponentScribblePercent::checkSchedule()
{
    if (!scribbleNode)
        return;
    const int painted = countPainted(scribbleNode->getCanvas()->readImage());
    // With a target of 4000 pixels and 1000 on the canvas, erasing is at 3000 / 4000 = 0.75 and
    // painting at 0.25. More paint than the target has makes erasing negative and painting exceed
    // 1.
    percentComplete = isScribbleBrushTypeEraser ? shareOf(eraseBaseCount - painted, eraseBaseCount)
                                                : shareOf(painted, paintTargetCount);
    onPercent(percentComplete);
}

} // namespace game

/*
 * Animates a mixer from a body, a beater picture and a flour picture. `setStatus` picks one of
 * three looks, and each of these first goes through `stopAnimation`, so a new loop starts from a
 * resting state.
 */
#include "scene/make_utils/nodes/machines/AdvanceBlenderModel.h"

#include "depends/actions/ActionHelper.h"

namespace game {
namespace {

// Shows frame 1 at once, then repeats frames 1 to `count` at 0.15 seconds each. The pattern needs
// one number placeholder.
void loopFrames(Sprite* sprite, const std::string& pattern, int count)
{
    sprite->setPicture(formatted(pattern.c_str(), 1));
    sprite->run(forever(ActionHelper::createAnimate(pattern, 1, count, 0.15, false)));
}

} // namespace

bool AdvanceBlenderModel::init()
{
    setScale(1.1);
    bodySprite = add<Sprite>({12, 0}, 0, picturePrefix + "blender.png");
    turnSprite = add<Sprite>({}, 0, picturePrefix + "blender1_0.png");
    flourSprite = bodySprite->add<Sprite>({62, 0}, 0, picturePrefix + "yellow_flour1.png");
    // This loop is started once and never stopped here; the other methods only show or hide the
    // flour.
    loopFrames(flourSprite, "donut/make/tool/blender/yellow_flour%d.png", 4);
    flourSprite->setVisible(false);
    return true;
}

void AdvanceBlenderModel::setStatus(AdvanceBlenderStatus status)
{
    if (status == blenderStatus)
        return;
    blenderStatus = status;
    if (status == kBlenderStopped)
        stopAnimation();
    else if (status == kBlenderTurningOut)
        runTurningAniamtionOut();
    else if (status == kBlenderTurningIn)
        runTurningAnimationIn();
}

void AdvanceBlenderModel::runTurningAnimationIn()
{
    stopAnimation();
    loopFrames(turnSprite, picturePrefix + "blender%d_0.png", 3);
    flourSprite->setVisible(true);
}

void AdvanceBlenderModel::runTurningAniamtionOut()
{
    stopAnimation();
    loopFrames(turnSprite, picturePrefix + "blender%d.png", 3);
}

void AdvanceBlenderModel::stopAnimation()
{
    // Without this, the loops of both turning states would run on one sprite and fight over its
    // picture.
    turnSprite->stopAllActions();
    flourSprite->setVisible(false);
}

} // namespace game

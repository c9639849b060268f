/*
 * Runs a freezer whose switch starts a timed freeze. While it is on, a timer adds up the seconds
 * and reports them to the owner; `froozenGood` marks the content as ready. Switching off, by hand
 * or when time is up, ends in `offAction`: ready content finishes the job, while anything else
 * thaws and may be tried again.
 */
#include "scene/make_utils/nodes/machines/IceBoxNode.h"

namespace game {
namespace {

constexpr auto switchOnPicture = "res/snow_cone/1/on.png";
constexpr auto switchOffPicture = "res/snow_cone/1/off.png";
constexpr auto doorPicture = "res/snow_cone/1/door.png";
constexpr int contentZ = 3;

} // namespace

bool IceBoxNode::init()
{
    boxSprite = addMainPicture("res/snow_cone/1/ice_box.png");
    doorSprite = addUnseen(doorPicture, 10);
    doorCoverSprite = addUnseen(doorPicture, 11);
    contentNode = add<Sprite>({}, contentZ);
    iceUpSprite = addUnseen("res/snow_cone/1/ice_up.png", 5);
    iceDownSprite = addUnseen("res/snow_cone/1/ice_down.png", 2);
    switchButton = add<Button>({284, -181}, 11, switchOffPicture);
    switchButton->onClick = [this] { flipSwitch(); };
    addGauge();
    schedule("progressUpdateTimer", 1.0 / 60, [this](double seconds) { progressUpdateTimer(seconds); });
    return true;
}

Sprite* IceBoxNode::addUnseen(const std::string& picture, int z)
{
    auto* sprite = add<Sprite>({}, z, picture);
    sprite->setOpacity(0);
    return sprite;
}

void IceBoxNode::addGauge()
{
    auto* gauge = add<Sprite>({getContentSize().width / 2 + 10, 0}, 10, "ui/ui_png/other/progress_bar_bg.png");
    const Vec2 middle = gauge->getContentSize().middle();
    progressBar = gauge->add<ProgressBar>(middle, 0, create<Sprite>("ui/ui_png/other/progress_bar.png"));
    progressBar->setMidpoint({0, 0});
    // With the midpoint at the bottom and change in height only, the bar fills upwards.
    progressBar->setChangeRate({0, 1});
    okMark = gauge->add<Sprite>(middle + Vec2(0, 60), 2, "ui/ui_png/other/tips_ok_s.png");
    okMark->setScale(0);
}

void IceBoxNode::setContent(const std::string& picture, Vec2 place)
{
    auto* sprite = dynamic_cast<Sprite*>(contentNode.get());
    // The sprite is reused only while it is a picture still lying in this box. Otherwise a new one
    // takes its place through the other `setContent`.
    if (!sprite || sprite->getParent() != this) {
        sprite = create<Sprite>();
        setContent(sprite, place);
    }
    sprite->setPicture(picture);
    sprite->setPosition(place);
}

void IceBoxNode::setContent(Node* content, Vec2 place)
{
    // Content that has meanwhile been moved to another parent is left alone there.
    if (contentNode && contentNode->getParent() == this)
        contentNode->removeFromParent();
    contentNode = content;
    content->setPosition(place);
    addChild(content, contentZ);
}

void IceBoxNode::flipSwitch()
{
    if (switchLocked)
        return;
    if (isOn)
        offAction();
    else
        onAction();
    // Called after the change, so the owner gets the new state.
    onSwitched(isOn);
}

void IceBoxNode::onAction()
{
    switchButton->setPictures(switchOnPicture);
    froozenTime = 0;
    isOn = true;
    // Ends what is left of an earlier fade or fall of the bar, which would work against the new
    // ones.
    resetAction();
    progressBar->run(progressTo(freezingTime, 100));
    for (Sprite* layer : frost())
        layer->run(fadeIn(froozenDuration));
}

void IceBoxNode::progressUpdateTimer(double seconds)
{
    if (!isOn)
        return;
    froozenTime += seconds;
    // Reported before the time is checked, so the owner can still call `froozenGood` on the very
    // last step.
    onFreezing(froozenTime);
    logDebug("froozen time: %f", froozenTime);
    if (isOn && froozenTime >= freezingTime) { // the owner may just have switched it off
        // Stops the count at once, so this branch is not entered again on the next tick while the
        // cover takes 1.6 seconds to fade in.
        isOn = false;
        doorCoverSprite->run(sequence(fadeIn(1.6), call([this] { offAction(); })));
    }
}

void IceBoxNode::offAction()
{
    switchButton->setPictures(switchOffPicture);
    isOn = false;
    // The cover is hidden in one step, since it is not among the layers that `thaw` fades out.
    doorCoverSprite->setOpacity(0);
    resetAction();
    if (isFroozenOk) {
        // Success is final: the switch takes no more touches.
        switchButton->setTouchEnabled(false);
        onFroozenDone();
    } else {
        thaw();
    }
}

void IceBoxNode::thaw()
{
    for (Sprite* layer : frost())
        layer->run(fadeOut(0.3));
    okMark->run(scaleTo(0.3, 0));
    onFroozenReset();
    // Locked for the 0.3 seconds that the bar and the frost need to go back, so a new freeze
    // starts from empty.
    switchLocked = true;
    progressBar->run(progressTo(0.3, 0));
    // Not on the bar: `resetAction` would then leave the switch locked for ever.
    run(after(0.3, [this] { isFroozenOk = switchLocked = false; }));
}

void IceBoxNode::resetAction()
{
    progressBar->stopAllActions();
    for (Sprite* layer : frost())
        layer->stopAllActions();
}

void IceBoxNode::froozenGood()
{
    // Repeated calls during one freeze start the mark's growth only once.
    if (!std::exchange(isFroozenOk, true))
        okMark->run(scaleTo(0.3, 1));
}

} // namespace game

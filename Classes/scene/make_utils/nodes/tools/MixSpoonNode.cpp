/*
 * Two components watch the same spoon: the mixer measures the stirring and advances the content's
 * pictures, while the drag only shows or hides the animation at the spoon. They meet in `isMixed`,
 * which decides which of them reports that the finger has left.
 */
#include "scene/make_utils/nodes/tools/MixSpoonNode.h"

#include "component/makeComponent/basicComponent/ComponentMixer.h"
#include "depends/actions/ActionHelper.h"

namespace game {

void MixSpoonNode::startMix(const Rect& area, Sprite* content, const std::string& pattern, int first, int last,
                            bool rotate)
{
    // A new mixture starts again at stage 0 and rotation 0; pictures 3 to 7 give a count of 5.
    mixture = {content, pattern, first, last - first + 1, rotate};
    isMixed = false;
    auto* mixer = attach<ComponentMixer>();
    mixer->setMixDoneLength(40000);
    mixer->setEffectiveArea(area);
    mixer->onProgress = [this](double percent) {
        isMixed = percent > 99.9;
        onMixProgress(percent);
        mixture.show(percent);
    };
    mixer->onRelease = [this] { onMixTouchEnded(); };
    mixer->start();
    followFinger(area);
}

void MixSpoonNode::Mixture::show(double percent)
{
    if (!content)
        return;
    if (rotates)
        content->setRotation(rotation++);
    // At most one picture per report. With four pictures they appear above 0, 25, 50 and 75
    // percent.
    if (stage < count && percent > 100.0 * stage / count) {
        content->setOpacity(255);
        content->setPicture(formatted(pattern.c_str(), frameNumber++));
        ++stage;
    }
}

void MixSpoonNode::followFinger(const Rect& area)
{
    auto* drag = attach<ComponentTouchMove>();
    drag->onMoved = [this, area](const Touch&) {
        showMixAnimation(area.contains(spoon->toWorld(spoon->getAnchorInPoints() + spoonCenter)));
    };
    drag->onEnded = drag->onCancelled = [this](const Touch&) {
        showMixAnimation(false);
        if (isMixed) // the mixer has stopped, and reports the release no more
            onMixTouchEnded();
    };
}

void MixSpoonNode::setMixAnimate(const std::string& pattern, int first, int last)
{
    // A second call replaces the animation, which otherwise would go on playing under the new one.
    if (mixAnimation)
        mixAnimation->removeFromParent();
    mixAnimation = add<Sprite>(-spoon->getContentSize().middle(), 2, formatted(pattern.c_str(), first));
    mixAnimation->setVisible(false);
    mixAnimation->run(forever(ActionHelper::createAnimate(pattern, first, last, 0.1, false)));
}

void MixSpoonNode::showMixAnimation(bool shown)
{
    if (mixAnimation)
        mixAnimation->setVisible(shown);
}

} // namespace game

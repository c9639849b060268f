// Actions that change how a node looks.

#include "engine/actions/Actions.h"
#include "engine/actions/Tween.h"
#include "engine/core/Log.h"
#include "engine/nodes/ProgressBar.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A region equal to the default `Rect` leaves the sprite with whatever rectangle `setPicture`
// gives it.
void showFrame(Sprite& sprite, const AnimationFrame& frame)
{
    sprite.setPicture(frame.path);
    if (frame.region != Rect())
        sprite.setTextureRect(frame.region);
}

} // namespace

Action* fadeTo(double seconds, int opacity)
{
    // The opacity is read when the action starts, not when it is made, so a repeated or queued
    // fade sets out from the node's state at that moment.
    return create<Tween>(seconds, [opacity](Node& node) {
        return [&node, opacity, start = node.getOpacity()](double progress) {
            node.setOpacity(static_cast<int>(std::lround(mix<double>(start, opacity, progress))));
        };
    });
}

Action* fadeIn(double seconds)
{
    return fadeTo(seconds, 255);
}

Action* fadeOut(double seconds)
{
    return fadeTo(seconds, 0);
}

Action* blink(double seconds, int times)
{
    return create<Tween>(seconds, [times](Node& node) {
        return [&node, times, wasVisible = node.isVisible()](double progress) {
            // Each blink is hidden for its first half and visible for the second: with `times` 2
            // the node shows just after progress 0.25 and hides again at 0.5. From 1 on, the
            // visibility found at the start returns.
            node.setVisible(progress < 1 ? std::fmod(progress * times, 1) > 0.5 : wasVisible);
        };
    });
}

Action* animate(double secondsPerFrame, const std::vector<AnimationFrame>& frames)
{
    const int count = static_cast<int>(frames.size());
    // The step refers to the `frames` copy inside this closure, which the tween keeps for as long
    // as it can run its step.
    return create<Tween>(secondsPerFrame * count, [frames, count](Node& node) -> Tween::Step {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        if (!expect(sprite != nullptr, "only a sprite can show frames") || count == 0)
            return nullptr;
        return [sprite, &frames, count, shown = -1](double progress) mutable {
            // The small addend keeps rounding from holding a frame back, and the clamp covers the
            // end: of 4 frames, progress 0.5 gives 2, and 1 gives 4, cut to 3.
            const int due = std::clamp(static_cast<int>(progress * count + 1e-6), 0, count - 1);
            // Starting from -1 makes the first update show a frame; later ones touch the sprite
            // only when the frame changes.
            if (std::exchange(shown, due) != due)
                showFrame(*sprite, frames[due]);
        };
    });
}

Action* progressTo(double seconds, double percentage)
{
    return create<Tween>(seconds, [percentage](Node& node) -> Tween::Step {
        auto* bar = dynamic_cast<ProgressBar*>(&node);
        // Without a step the tween still lasts its full time, so a surrounding sequence keeps its
        // timing.
        if (!expect(bar != nullptr, "only a progress bar can show progress"))
            return nullptr;
        return [bar, percentage, start = bar->getPercentage()](double progress) {
            bar->setPercentage(mix(start, percentage, progress));
        };
    });
}

} // namespace engine

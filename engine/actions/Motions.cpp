// Instant steps, and actions that move, turn and scale a node.

#include "engine/actions/Actions.h"
#include "engine/actions/Tween.h"
#include "engine/scene/Node.h"

#include <cmath>

namespace engine {
namespace {

Action* instantly(std::function<void(Node&)> deed)
{
    // A tween without duration gets a single update, which runs the deed. The step refers to the
    // `deed` stored in the tween's own closure.
    return create<Tween>(0, [deed = std::move(deed)](Node& node) { return [&deed, &node](double) { deed(node); }; });
}

/// `path` gives the position from the starting point and the progress.
Action* travel(double seconds, std::function<Vec2(Vec2, double)> path)
{
    return create<Tween>(seconds, [path = std::move(path)](Node& node) {
        // Each update sets an absolute position computed from the start, so it overrides other
        // movement of the node in the meantime.
        return [&path, &node, start = node.getPosition()](double progress) { node.setPosition(path(start, progress)); };
    });
}

/// `offsetAt` gives the displacement so far, which is added to the node's position step by step.
Action* shift(double seconds, std::function<Vec2(double)> offsetAt)
{
    return create<Tween>(seconds, [offsetAt = std::move(offsetAt)](Node& node) {
        return [&offsetAt, &node, base = node.getPosition(), last = node.getPosition()](double progress) mutable {
            // Whatever moved the node since the last update goes into the base. If this action
            // left it at (10, 0) and it is now at (10, 5), a base of (0, 0) becomes (0, 5), and an
            // offset of (20, 0) leads to (20, 5). This lets several shifts run at once.
            base += node.getPosition() - last;
            last = base + offsetAt(progress);
            node.setPosition(last);
        };
    });
}

// Each jump is a parabola that is 0 at both ends and `height` in the middle: with 2 jumps,
// progress 0.25 gives phase 0.5 and the full height. At progress 1 the phase wraps to 0, so the
// node lands.
Vec2 hop(double progress, double height, int jumps)
{
    const double phase = std::fmod(progress * jumps, 1);
    return {0, 4 * height * phase * (1 - phase)};
}

/// `goalFor` gives the final scales from those at the start.
Action* rescale(double seconds, std::function<Vec2(Vec2)> goalFor)
{
    return create<Tween>(seconds, [goalFor = std::move(goalFor)](Node& node) {
        // The goal is worked out once per start, so a repeated `scaleBy` multiplies the scales
        // that the previous round reached.
        return [&node, start = node.getScales(), goal = goalFor(node.getScales())](double progress) {
            const Vec2 scales = mix(start, goal, progress);
            node.setScale(scales.x, scales.y);
        };
    });
}

} // namespace

Action* call(Callback<> function)
{
    return instantly([function = std::move(function)](Node&) { function(); });
}

Action* show()
{
    return instantly([](Node& node) { node.setVisible(true); });
}

Action* hide()
{
    return instantly([](Node& node) { node.setVisible(false); });
}

Action* placeAt(Vec2 position)
{
    // Without duration, `moveTo` gets one update with progress 1, which puts the node straight on
    // the target.
    return moveTo(0, position);
}

Action* removeSelf()
{
    return instantly(&Node::removeFromParent);
}

Action* moveTo(double seconds, Vec2 position)
{
    return travel(seconds, [position](Vec2 start, double progress) { return mix(start, position, progress); });
}

Action* moveBy(double seconds, Vec2 offset)
{
    return shift(seconds, [offset](double progress) { return offset * progress; });
}

Action* jumpTo(double seconds, Vec2 position, double height, int jumps)
{
    // The hop is added to the straight line and vanishes at progress 1, so the node ends on
    // `position`.
    return travel(seconds, [=](Vec2 start, double progress) {
        return mix(start, position, progress) + hop(progress, height, jumps);
    });
}

Action* jumpBy(double seconds, Vec2 offset, double height, int jumps)
{
    // Built on `shift`, so the jump joins other movement of the node instead of replacing it.
    return shift(seconds, [=](double progress) { return offset * progress + hop(progress, height, jumps); });
}

Action* jumpInPlace(double seconds, double height, int jumps)
{
    return jumpBy(seconds, {0, 0}, height, jumps);
}

Action* bezierTo(double seconds, Vec2 firstControl, Vec2 secondControl, Vec2 end)
{
    // Repeated mixing of neighbouring points gives the cubic curve: four points become three, then
    // two, then one. The control points are positions like `end`, not offsets from the start.
    return travel(seconds, [=](Vec2 start, double progress) {
        const Vec2 middle = mix(firstControl, secondControl, progress);
        const Vec2 early = mix(mix(start, firstControl, progress), middle, progress);
        const Vec2 late = mix(middle, mix(secondControl, end, progress), progress);
        return mix(early, late, progress);
    });
}

Action* rotateTo(double seconds, double degrees)
{
    return create<Tween>(seconds, [degrees](Node& node) {
        // The remainder lies between -180 and 180. From 350 to 10 the difference of -340 becomes a
        // turn of 20, so the rotation runs from -10, the same direction as 350, up to 10. Counting
        // back from the goal makes the end exactly `degrees`.
        return [&node, degrees, turn = std::remainder(degrees - node.getRotation(), 360)](double progress) {
            node.setRotation(degrees - turn * (1 - progress));
        };
    });
}

Action* rotateBy(double seconds, double degrees)
{
    return create<Tween>(seconds, [degrees](Node& node) {
        return [&node, degrees, done = 0.0](double progress) mutable {
            // Only the share since the last update is added, so other rotations of the node
            // survive: for 90 degrees, going from progress 0.25 to 0.5 adds 22.5.
            node.setRotation(node.getRotation() + degrees * (progress - std::exchange(done, progress)));
        };
    });
}

Action* scaleTo(double seconds, double scale)
{
    return scaleTo(seconds, scale, scale);
}

Action* scaleTo(double seconds, double across, double up)
{
    // The starting scales do not matter for the goal; `rescale` still mixes from them.
    return rescale(seconds, [=](Vec2) { return Vec2(across, up); });
}

Action* scaleBy(double seconds, double factor)
{
    return rescale(seconds, [factor](Vec2 start) { return start * factor; });
}

} // namespace engine

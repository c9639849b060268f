/*
 * Plays keyframed movements on a hierarchy of bones and draws the picture that each bone currently
 * shows. `play` copies a movement and notes the present pose; every update then advances the
 * clock, rebuilds all poses from rest values and tracks, and announces starts, loops and ends.
 * Poses are local to the parent bone, and transforms are derived from them in the same pass. The
 * bones stand in the order of the skeleton data, since tracks and parents refer to them by index,
 * while a second list holds the drawing order.
 */
#include "engine/animation/Skeleton.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Keys are relative to the rest pose: scales multiply it and positions and rotation add to it, so
// a rest scale of 2 keyed with 0.5 gives 1. Opacity and picture replace the rest value.
double combine(Pose::Property property, double rest, double keyed)
{
    if (property == Pose::ScaleX || property == Pose::ScaleY)
        return rest * keyed;
    return property == Pose::Opacity || property == Pose::Picture ? keyed : rest + keyed;
}

/// Pictures cannot be mixed, so the new pose's picture shows at once.
Pose blended(const Pose& from, Pose to, double share)
{
    // Mixes the properties numbered below `Picture`, so a property that is to blend must come
    // before it.
    for (int property = 0; property < Pose::Picture; ++property)
        to.values[property] = mix(from.values[property], to.values[property], share);
    return to;
}

} // namespace

Sprite* Bone::getDisplay() const
{
    // Any index outside the list, such as a negative one, means that the bone shows nothing.
    const double index = pose[Pose::Picture];
    return index >= 0 && index < static_cast<double>(pictures.size()) ? pictures[static_cast<int>(index)] : nullptr;
}

Skeleton::Skeleton(const std::string& skeletonName) : data(SkeletonFile::find(skeletonName))
{
    if (!expect(data != nullptr, "the skeleton " + skeletonName + " is not registered"))
        data = std::make_shared<SkeletonData>();
    for (const SkeletonData::Bone& source : data->bones) {
        Bone* bone = bones.emplace_back(create<Bone>());
        bone->name = source.name;
        bone->z = source.z;
        for (const SkeletonData::Picture& picture : source.pictures)
            bone->pictures.emplace_back(create<Sprite>(picture.path))->setAnchor(picture.anchor);
        drawingOrder.push_back(bone);
    }
    // The sort is stable, so bones of equal `z` keep the order of the data.
    std::ranges::stable_sort(drawingOrder, {}, &Bone::z);
    strikePose();
    setCascadesOpacity(true);
    enableUpdates();
}

void Skeleton::play(const std::string& movementName, Repeat repeat, std::optional<double> blend)
{
    const auto found = std::ranges::find(data->movements, movementName, &SkeletonData::Movement::name);
    const bool known = found != data->movements.end();
    // A skeleton without bones raises no complaint here; an unregistered one was already reported
    // by the constructor.
    expect(known || bones.empty(), "the skeleton has no movement " + movementName);
    // An unknown movement keeps the requested name but has no tracks, so the bones go to their
    // rest pose and events still carry that name.
    movement = known ? *found : SkeletonData::Movement{.name = movementName, .tracks = {}};
    // The first movement has no earlier one to blend from and takes effect at once.
    movement.blend = hasMoved ? blend.value_or(movement.blend) : 0;
    if (repeat != Repeat::AsInFile)
        movement.loops = repeat == Repeat::Loop;
    // This must precede `strikePose`, which overwrites the poses. A movement interrupted in
    // mid-blend hands over the mixed pose, so nothing jumps.
    for (Bone* bone : bones)
        bone->blendStart = bone->pose;
    // `time` wraps at each loop, while `sinceStart` runs on, so a loop does not set off the blend
    // again.
    time = sinceStart = 0;
    playing = hasMoved = true;
    startAnnounced = false;
    strikePose();
}

void Skeleton::playIndex(int index)
{
    const bool known = index >= 0 && index < std::ssize(data->movements);
    // An index out of range is passed on as its digits, and `play` then treats it as an unknown
    // name.
    play(known ? data->movements[index].name : std::to_string(index));
}

Bone* Skeleton::getBone(const std::string& boneName) const
{
    const auto found = std::ranges::find(bones, boneName, &Bone::name);
    return found == bones.end() ? nullptr : found->get();
}

void Skeleton::update(double seconds)
{
    // The start is announced on the first update, not inside `play`. The handler may change the
    // state, so `playing` is tested afterwards.
    if (playing && !std::exchange(startAnnounced, true))
        announce(MovementEvent::Start);
    if (!playing)
        return;
    sinceStart += seconds;
    time += seconds;
    const bool atEnd = time >= movement.duration - 1e-6;
    if (atEnd) {
        playing = movement.loops;
        // A loop keeps the surplus: 1.03 seconds into a movement of 1 second continues at 0.03.
        // The lower bound of 0 is for ends reached slightly early through the tolerance.
        time = playing ? std::max(0.0, time - movement.duration) : movement.duration;
    }
    // The pose is set before the announcement, so the handler finds the bones in place, and a
    // movement it starts is not overwritten here.
    strikePose();
    if (atEnd)
        announce(playing ? MovementEvent::LoopComplete : MovementEvent::Complete);
}

void Skeleton::announce(MovementEvent event)
{
    const std::string movementName = movement.name; // the handler may start another movement
    onMovement(event, movementName);
}

void Skeleton::strikePose()
{
    // Starting over from the rest pose keeps tracks of earlier frames or movements from piling up.
    for (std::size_t index = 0; index < bones.size(); ++index)
        bones[index]->pose = data->bones[index].rest;
    for (const SkeletonData::Track& track : movement.tracks) {
        double& value = bones[track.bone]->pose[track.property];
        value = combine(track.property, value, track.valueAt(time));
    }
    // Parents must come before their children in the data, because a child uses the transform its
    // parent received in this pass.
    for (std::size_t index = 0; index < bones.size(); ++index) {
        Bone& bone = *bones[index];
        // Halfway through the blend time the share is 0.5. A blend of 0 never gets here, which
        // also avoids dividing by it.
        if (sinceStart < movement.blend)
            bone.pose = blended(bone.blendStart, bone.pose, ease::sineInOut(sinceStart / movement.blend));
        const Pose& pose = bone.pose;
        const int parentIndex = data->bones[index].parent;
        bone.transform = (parentIndex < 0 ? Transform() : bones[parentIndex]->transform) *
                         Transform::of({pose[Pose::X], pose[Pose::Y]}, pose[Pose::Rotation],
                                       {pose[Pose::ScaleX], pose[Pose::ScaleY]});
    }
}

void Skeleton::draw(Renderer& renderer, const DrawState& state)
{
    for (const Bone* bone : drawingOrder)
        if (Sprite* display = bone->getDisplay()) {
            // Opacity is limited only here, as keys may lie outside 0 to 1. It is the bone's own;
            // parent bones do not affect it.
            const auto opacity = static_cast<float>(std::clamp(bone->pose[Pose::Opacity], 0.0, 1.0));
            display->visit(renderer, {state.transform * bone->transform, state.tint * ColorF{1, 1, 1, opacity}});
        }
}

} // namespace engine

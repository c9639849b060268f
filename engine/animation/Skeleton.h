#pragma once

#include "engine/animation/SkeletonData.h"
#include "engine/nodes/Sprite.h"

#include <optional>

namespace engine {

enum class MovementEvent { Start, Complete, LoopComplete };

/// One bone of a skeleton, in its present pose.
class Bone final : public Object {
public:
    const std::string& getName() const { return name; }
    /// From the bone's space into the skeleton's.
    const Transform& getTransformToSkeleton() const { return transform; }
    /// The sprite that the bone shows, placed in the bone's space; null when it shows none.
    Sprite* getDisplay() const;

private:
    friend class Skeleton;

    std::string name;
    std::vector<Ref<Sprite>> pictures;
    Pose pose;
    Pose blendStart;
    Transform transform;
    int z = 0;
};

/// A figure of pictures on bones that plays the movements of a registered `SkeletonFile`. It has no size, stands on
/// its origin and fades as a whole. A movement that it does not have shows nothing but still reports its events.
class Skeleton : public Node {
public:
    enum class Repeat { AsInFile, Once, Loop };

    explicit Skeleton(const std::string& skeletonName);

    /// `blend` is the seconds taken to pass from the present pose into the movement; its own by default.
    void play(const std::string& movementName, Repeat repeat = Repeat::AsInFile, std::optional<double> blend = {});
    void playIndex(int index);
    /// Holds the present pose.
    void stop() { playing = false; }
    /// Empty when nothing is playing.
    std::string getCurrentMovement() const { return playing ? movement.name : std::string(); }

    Bone* getBone(const std::string& boneName) const;

    /// Called from the frame loop, never from inside `play`, with the movement's name.
    Callback<void(MovementEvent, const std::string&)> onMovement;

protected:
    void update(double seconds) override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void strikePose();
    void announce(MovementEvent event);

    std::shared_ptr<const SkeletonData> data;
    std::vector<Ref<Bone>> bones;
    std::vector<Bone*> drawingOrder;
    SkeletonData::Movement movement;
    double time = 0;
    double sinceStart = 0;
    bool playing = false;
    bool startAnnounced = false;
    bool hasMoved = false;
};

} // namespace engine

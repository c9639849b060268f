#pragma once

#include "engine/actions/Easing.h"
#include "engine/core/Geometry.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// The values of a bone that a movement can change.
struct Pose {
    enum Property { X, Y, Rotation, ScaleX, ScaleY, Opacity, Picture, PropertyCount };

    std::array<double, PropertyCount> values{0, 0, 0, 1, 1, 1, 0};

    double& operator[](Property property) { return values[property]; }
    double operator[](Property property) const { return values[property]; }
};

/// A skeleton file as docs/formats.md describes it.
struct SkeletonData {
    struct Picture {
        std::string path;
        Vec2 anchor;
    };
    struct Bone {
        std::string name;
        int parent = -1;
        int z = 0;
        Pose rest;
        std::vector<Picture> pictures;
    };
    struct Key {
        double time;
        double value;
        Easing easing;
    };
    struct Track {
        int bone;
        Pose::Property property;
        std::vector<Key> keys;

        double valueAt(double time) const;
    };
    struct Movement {
        std::string name;
        double duration = 0.5;
        double blend = 0;
        bool loops = false;
        std::vector<Track> tracks;
    };

    /// A file that cannot be read is logged and gives a skeleton without bones, named after the file.
    static SkeletonData load(const std::string& path);

    std::string name;
    std::vector<Bone> bones;
    std::vector<Movement> movements;
};

/// Keeps a skeleton file registered, and so available to new skeletons by its name, for as long as it lives.
/// Registrations are counted, and skeletons already made are not affected by their end.
class SkeletonFile {
public:
    explicit SkeletonFile(const std::string& path);

    /// Null unless a registered file holds that skeleton.
    static std::shared_ptr<const SkeletonData> find(const std::string& name);

private:
    struct Registration;
    std::shared_ptr<Registration> registration;
};

} // namespace engine

/*
 * Turns a JSON skeleton file into bones, rest poses and movements, samples a movement's tracks at
 * a given time, and keeps a registry of loaded files. Bones are read before movements because
 * parents and tracks refer to bones by name and are stored as indices into the list of bones.
 * Whatever throws while a file is read ends up in `load`, which reports the file and returns a
 * skeleton with nothing but a name. The registry holds weak pointers, so the `SkeletonFile`
 * objects alone decide how long an entry lives.
 */
#include "engine/animation/SkeletonData.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <map>

namespace engine {
namespace {

using Json = nlohmann::json;

// The order must be that of `Pose::Property`, because an index in this list is used as the
// property: "rotation" is found at 2, which is `Pose::Rotation`.
const std::array<std::string, Pose::PropertyCount> propertyNames{"x",      "y",       "rotation", "scaleX",
                                                                 "scaleY", "opacity", "picture"};

Easing easingNamed(const std::string& name)
{
    // "hold" stays at 0, so the earlier key's value lasts until the next key's time. An unknown
    // name makes `at` throw, which marks the whole file as broken.
    static const std::map<std::string, Easing> easings{
        {"smooth", ease::sineInOut}, {"in", ease::sineIn},    {"out", ease::sineOut},
        {"back", ease::backOut},     {"linear", ease::in(1)}, {"hold", [](double) { return 0.0; }}};
    return easings.at(name);
}

template <class Range, class Projection = std::identity>
int indexOf(const std::string& name, const Range& range, Projection projection = {})
{
    const auto found = std::ranges::find(range, name, projection);
    if (found == range.end())
        throw std::invalid_argument("unknown name " + name);
    return static_cast<int>(found - range.begin());
}

SkeletonData::Bone readBone(const Json& json, const std::vector<SkeletonData::Bone>& earlier)
{
    SkeletonData::Bone bone;
    bone.name = json.at("name");
    bone.z = json.value("z", 0);
    // Only the bones already read are searched, so a parent's index is smaller than its child's
    // and there can be no cycles. A file that lists a child before its parent is rejected.
    if (json.contains("parent"))
        bone.parent = indexOf(json["parent"], earlier, &SkeletonData::Bone::name);
    for (int property = 0; property < Pose::PropertyCount; ++property)
        bone.rest.values[property] = json.value(propertyNames[property], bone.rest.values[property]);
    for (const Json& picture : json.value("pictures", Json::array())) {
        const auto anchor = picture.value("anchor", std::array{0.5, 0.5});
        bone.pictures.push_back({picture.at("file"), {anchor[0], anchor[1]}});
    }
    return bone;
}

SkeletonData::Track readTrack(int bone, const std::string& propertyName, const Json& keys)
{
    SkeletonData::Track track{bone, static_cast<Pose::Property>(indexOf(propertyName, propertyNames)), {}};
    for (const Json& key : keys) {
        // A key is a time, a value and perhaps an easing. Picture numbers must not be blended: on
        // the way from 0 to 2 they would pass through picture 1.
        const std::string easing = track.property == Pose::Picture ? "hold" : key.size() > 2 ? key.at(2) : "smooth";
        track.keys.push_back({key.at(0), key.at(1), easingNamed(easing)});
    }
    if (track.keys.empty())
        throw std::invalid_argument("a track has no keys");
    // `valueAt` searches by time and needs this order. Keys with equal times stay in file order,
    // so the last of them counts from that time on, which gives a sudden jump.
    std::ranges::stable_sort(track.keys, {}, &SkeletonData::Key::time);
    return track;
}

SkeletonData::Movement readMovement(const Json& json, const std::vector<SkeletonData::Bone>& bones)
{
    SkeletonData::Movement movement{
        json.at("name"), json.at("duration"), json.value("blend", 0.0), json.value("loop", false), {}};
    if (movement.duration <= 0)
        throw std::invalid_argument("a movement takes no time");
    // `items()` only refers to the object, so the object needs a name to outlive the loop.
    const Json tracks = json.value("tracks", Json::object());
    for (const auto& bone : tracks.items())
        for (const auto& property : bone.value().items())
            movement.tracks.push_back(
                readTrack(indexOf(bone.key(), bones, &SkeletonData::Bone::name), property.key(), property.value()));
    return movement;
}

} // namespace

double SkeletonData::Track::valueAt(double time) const
{
    // Finds the first key after `time`; before the first key and after the last one the nearest
    // value holds. Between keys at 0 and 2, time 0.5 gives the easing 0.25. The divisor is above
    // zero, since `last.time` <= `time` < `next->time`. There must be at least one key, which
    // `readTrack` ensures.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end())
        return last.value;
    return mix(last.value, next->value, last.easing((time - last.time) / (next->time - last.time)));
}

SkeletonData SkeletonData::load(const std::string& path)
{
    try {
        const Json json = Json::parse(files::read(path).value_or(""));
        SkeletonData data{json.at("name"), {}, {}};
        for (const Json& bone : json.at("bones"))
            data.bones.push_back(readBone(bone, data.bones));
        for (const Json& movement : json.at("movements"))
            data.movements.push_back(readMovement(movement, data.bones));
        return data;
    } catch (const std::exception& error) {
        reportBrokenFile(path, files::exists(path) ? error.what() : "no such file");
        return {std::filesystem::path(path).stem(), {}, {}};
    }
}

struct SkeletonFile::Registration {
    std::shared_ptr<const SkeletonData> data;

    static std::map<std::string, std::weak_ptr<Registration>>& byPath()
    {
        static std::map<std::string, std::weak_ptr<Registration>> all;
        return all;
    }
};

// Files with the same path share one registration while any of them lives. After the last is gone
// `lock` gives null, and the file is loaded afresh.
SkeletonFile::SkeletonFile(const std::string& path) : registration(Registration::byPath()[path].lock())
{
    if (registration)
        return;
    registration = std::make_shared<Registration>();
    registration->data = std::make_shared<SkeletonData>(SkeletonData::load(path));
    Registration::byPath()[path] = registration;
}

std::shared_ptr<const SkeletonData> SkeletonFile::find(const std::string& name)
{
    // Goes through the files in order of path, so the first path wins when two hold the same name.
    // Ended registrations stay in the map but are skipped.
    for (const auto& [path, entry] : Registration::byPath())
        if (const auto registered = entry.lock(); registered && registered->data->name == name)
            return registered->data;
    return nullptr;
}

} // namespace engine

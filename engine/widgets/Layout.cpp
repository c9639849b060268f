/*
 * Builds a node tree and an optional timeline from JSON or CBOR. `load` parses the bytes, lets
 * `readNode` create the tree recursively, places the relative nodes with `arrange`, and then has
 * `readTimeline` look its tracks up by name in the finished tree. Shares of a parent's size stay
 * on the nodes as components, so `arrange` can run again after a size has changed. The helpers
 * throw on bad input, and `load` turns that into a log entry and an empty layout.
 */
#include "engine/widgets/Layout.h"

#include "engine/actions/Actions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/widgets/Button.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::json;

/// Remembers a node's position as shares of its parent's size.
struct RelativePosition final : Component {
    explicit RelativePosition(Vec2 value) : shares(value) {}

    Vec2 shares;
};

Vec2 readPair(const Json& json)
{
    return {json.at(0).get<double>(), json.at(1).get<double>()};
}

Node* createOfType(const Json& json)
{
    // A node without a type is a plain one, while an unknown type throws and so rejects the whole
    // file.
    const std::string type = json.value("type", "node");
    const auto text = [&json](const char* key) { return json.value(key, std::string()); };
    if (type == "node")
        return create<Node>();
    if (type == "image")
        return create<ImageView>(text("picture"));
    if (type == "button")
        return create<Button>(text("picture"), text("pressed"), text("disabled"));
    if (type == "checkBox")
        return create<CheckBox>(text("picture"), text("selected"));
    throw std::invalid_argument("unknown type " + type);
}

Node* readNode(const Json& json)
{
    Node* node = createOfType(json);
    node->setName(json.value("name", ""));
    if (json.contains("size")) {
        const Vec2 size = readPair(json["size"]);
        node->setContentSize({size.x, size.y});
    }
    if (json.contains("position"))
        node->setPosition(readPair(json["position"]));
    // If a child has both kinds of position, this one wins, because `arrange` runs after the tree
    // is read.
    if (json.contains("relative"))
        node->attach<RelativePosition>(readPair(json["relative"]));
    // The sound takes over the node's name, so the name has to be set before this.
    if (json.contains("sound"))
        node->attach<AudioComponent>(json["sound"].get<std::string>())->setName(node->getName());
    for (const Json& child : json.value("children", Json::array()))
        node->addChild(readNode(child));
    return node;
}

Action* readStep(const Json& json)
{
    const double seconds = json.at("seconds");
    // The delay is always there, so a step that names no change can serve as a pause.
    return together(delay(seconds), json.contains("moveBy") ? moveBy(seconds, readPair(json["moveBy"])) : nullptr,
                    json.contains("scale") ? scaleTo(seconds, json["scale"].get<double>()) : nullptr,
                    json.contains("rotation") ? rotateTo(seconds, json["rotation"]) : nullptr,
                    json.contains("opacity") ? fadeTo(seconds, json["opacity"]) : nullptr);
}

/// An action for the root that sets each named node going.
Action* readTimeline(const Json& json, Node& root)
{
    std::vector<Action*> cues;
    for (const auto& track : json.items()) {
        const Weak<Node> node = root.findByName(track.key());
        if (!node)
            throw std::invalid_argument("unknown name " + track.key());
        std::vector<Action*> steps;
        for (const Json& step : track.value())
            steps.push_back(readStep(step));
        // The node is held weakly and the motion strongly: the motion lasts until its cue comes,
        // and a node that has gone by then is skipped.
        cues.push_back(call([node, motion = Ref<Action>(sequence(steps))] {
            if (node)
                node->run(motion);
        }));
    }
    return sequence(cues);
}

} // namespace

Layout Layout::load(const std::string& path, Encoding encoding)
{
    try {
        const std::string bytes = files::read(path).value_or("");
        const Json json = encoding == Encoding::Json ? Json::parse(bytes) : Json::from_cbor(bytes);
        Node* root = readNode(json.at("root"));
        arrange(root);
        return {root, json.contains("timeline") ? readTimeline(json["timeline"], *root) : nullptr};
    } catch (const std::exception& error) {
        // The parser's message would mislead when there is no file at all, so that case gets its
        // own words.
        reportBrokenFile(path, files::exists(path) ? error.what() : "no such file");
        return {};
    }
}

void Layout::arrange(Node* root)
{
    const Size size = root->getContentSize();
    for (Node* child : root->getChildren()) {
        // Shares of (0.5, 0.25) in a parent of 200 by 100 give the position (100, 25). The root
        // itself is never placed, as only children are looked at.
        if (const auto* relative = child->getComponent<RelativePosition>())
            child->setPosition({relative->shares.x * size.width, relative->shares.y * size.height});
        arrange(child);
    }
}

void AudioComponent::playEffect() const
{
    audio().playEffect(path, false);
}

} // namespace engine

#pragma once

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace engine {

/// A tree of nodes read from a layout file, as docs/formats.md describes it.
struct Layout {
    enum class Encoding { Json, Compact };

    /// A file that cannot be read is logged and gives neither root nor timeline.
    static Layout load(const std::string& path, Encoding encoding);
    /// Puts the nodes that are placed relative to their parent where the parents' present sizes ask.
    static void arrange(Node* root);

    Ref<Node> root;
    /// To be run on the root; null when the file has none.
    Ref<Action> timeline;
};

/// A sound that a layout attaches to a node, under the node's name.
class AudioComponent final : public Component {
public:
    explicit AudioComponent(std::string effectPath) : path(std::move(effectPath)) {}

    void playEffect() const;

private:
    std::string path;
};

} // namespace engine

#pragma once

#include "depends/component/scribble/coloring/ColoringLineFrameNode.h"
#include "depends/component/scribble/painters/ScribbleLineFrameNode.h"

namespace game {

/// A line-frame painter whose regions can also be filled whole, on the same canvas, through its colouring node.
class FillNode : public ScribbleLineFrameNode {
public:
    using ScribbleLineFrameNode::init;
    bool init(Size extent) override;

    ColoringLineFrameNode* getColoringNode() const { return coloringNode; }

    /// Also sets the colouring node to flat red.
    bool setPattern(const std::string& path, bool async, int tolerance) override;
    void loadEnded(Pattern* pattern) override;

private:
    ColoringLineFrameNode* coloringNode = nullptr;
};

} // namespace game

#pragma once

#include "depends/component/scribble/coloring/ColoringNode.h"
#include "depends/component/scribble/fill/PatternHolder.h"

namespace game {

/// A colouring page whose template is made from line art. Nothing can be coloured until its pattern is filled.
class ColoringLineFrameNode : public ColoringNode, public PatternHolder {
public:
    /// Colours another node's canvas and shows nothing itself. Give it a pattern, then call `uploadRenderPara`.
    static ColoringLineFrameNode* createWithCanvas(RenderTexture* shared)
    {
        return create<ColoringLineFrameNode>(shared);
    }

    using ColoringNode::init;
    bool init(const std::string& lineArtPath) { return init(lineArtPath, lineArtPath); }
    bool init(RenderTexture* shared);

    /// Starts filling a pattern of its own in the background.
    void setPattern(const std::string& path, int tolerance);
    /// Uses a pattern that someone else fills, who then calls `updatePattern`.
    void setPattern(Pattern* pattern);
    void updatePattern();
    void loadEnded(Pattern* pattern) override;

protected:
    void initPattern(const std::string& /*path*/) override {}
    void uncoverPattern() override;
};

} // namespace game

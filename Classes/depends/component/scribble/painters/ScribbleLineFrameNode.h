#pragma once

#include "depends/component/scribble/fill/PatternHolder.h"
#include "depends/component/scribble/painters/ScribblePatternNode.h"

namespace game {

/// A pattern painter that finds its regions in line art. Strokes stay inside the region of the last single dab.
class ScribbleLineFrameNode : public ScribblePatternNode, public PatternHolder {
public:
    /// With `async` the regions are filled in the background; without, the picture must be a template already.
    /// False when the picture cannot be loaded.
    virtual bool setPattern(const std::string& path, bool async, int tolerance);
    /// The drawing that is shown over the paint.
    void setLineFrame(Node* drawing, Vec2 place) { replaceDrawing(lineFrame, drawing, place); }

    using ScribblePatternNode::paint;
    void paint(Vec2 point) override;

protected:
    void uncoverPattern() override;

private:
    Weak<Node> lineFrame;
};

} // namespace game

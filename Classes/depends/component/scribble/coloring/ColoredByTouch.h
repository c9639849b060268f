#pragma once

#include "depends/component/scribble/coloring/ColoringNode.h"

namespace game {

/// Lets a colouring page be coloured by touching it. It swallows exactly the touches that colour.
template <std::derived_from<ColoringNode> Page>
class ColoredByTouch : public Page {
public:
    ColoredByTouch()
    {
        auto* listener = Page::template listen<TouchListener>();
        listener->swallows = true;
        listener->onBegan = [this](const Touch& touch) {
            return (!ignoreOutOfLineframe || this->insideLineframe(touch.location)) && this->coloring(touch.location);
        };
    }

    /// Whether the area round the drawing is left alone.
    bool getIgnoreOutOfLineframe() const { return ignoreOutOfLineframe; }
    void setIgnoreOutOfLineframe(bool value) { ignoreOutOfLineframe = value; }

private:
    bool ignoreOutOfLineframe = false;
};

} // namespace game

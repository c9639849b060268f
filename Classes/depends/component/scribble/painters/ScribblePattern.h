#pragma once

#include "depends/component/scribble/painters/StencilScribble.h"

namespace game {

/// Paints only on those pixels of a pattern picture that have the pattern colour.
class ScribblePattern : public StencilScribble {
public:
    using StencilScribble::StencilScribble;

    void setPattern(Sprite* sprite);
    void setPatternTexture(const Sprite* sprite);
    void setPatternColor(ColorF color) { setUniform("v_pattern_color", color); }
    /// In steps of a colour channel; one step is always tolerated.
    void setTolerance(int steps) { setUniform("f_tolerance", float(steps) / 255); }

protected:
    const std::string& getFragmentSource() const override;
};

} // namespace game

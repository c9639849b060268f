#pragma once

#include "engine/graphics/Image.h"

#include <memory>

namespace engine {

/// A TrueType font at one size. One that cannot be loaded is logged, and its text has no size.
class Font {
public:
    Font(const std::string& path, int points);
    ~Font();

    int getSize() const { return size; }
    /// Both in points.
    double getLineHeight() const;
    double measure(const std::string& line) const;
    /// One line of UTF-8 in white.
    Image render(const std::string& line, double pixelsPerPoint) const;

private:
    class Face;

    std::unique_ptr<Face> face;
    int size;
};

} // namespace engine

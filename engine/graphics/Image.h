#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// Pixels in memory, with straight alpha and rows from the top. A plain value, usable on any thread.
class Image {
public:
    Image() = default;
    Image(int columns, int rows, Color fill = colors::transparent);

    /// Decodes a PNG or JPEG file of the package or at a full path. Empty on failure, which is logged.
    static Image load(const std::string& path);
    /// The same for a file that has been read already, or could not be.
    static Image decode(const std::string& path, const std::optional<std::string>& bytes);
    /// Writes JPEG for a name ending in ".jpg" and PNG otherwise, whole or not at all.
    [[nodiscard]] bool save(const std::string& fullPath) const;

    bool isEmpty() const { return pixels.empty(); }
    int getWidth() const { return width; }
    int getHeight() const { return height; }
    Size getSize() const { return {width, height}; }

    Color& at(int column, int row) { return pixels[static_cast<std::size_t>(row) * width + column]; }
    Color at(int column, int row) const { return pixels[static_cast<std::size_t>(row) * width + column]; }
    std::span<Color> getRow(int row) { return std::span(pixels).subspan(static_cast<std::size_t>(row) * width, width); }
    const std::vector<Color>& getPixels() const { return pixels; }

    void flipVertically();
    void removeBottomRows(int count);

private:
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;
};

} // namespace engine

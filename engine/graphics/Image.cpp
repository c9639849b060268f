/*
 * Holds the parts of Image that load, save and reshape its pixels. Loading runs from the file's
 * bytes through decodeImage, and a failure at either step is logged and becomes an empty image.
 * The reshaping methods rely on rows lying one after another from the top, without padding.
 */
#include "engine/graphics/Image.h"

#include "engine/core/Log.h"
#include "engine/graphics/ImageFormats.h"
#include "engine/graphics/Png.h"
#include "engine/storage/Files.h"

#include <algorithm>

namespace engine {
namespace {

void reportUnreadable(const std::string& path, const char* reason)
{
    const bool ofPackage = !path.starts_with('/');
    if (ofPackage)
        reportBrokenFile(path, reason);
    else
        logError("Cannot load the picture %s: %s", path.c_str(), reason);
}

} // namespace

// Negative sizes become 0. `pixels` is sized from the clamped members, so it must be declared
// after them.
Image::Image(int columns, int rows, Color fill)
    : width(std::max(columns, 0)), height(std::max(rows, 0)), pixels(static_cast<std::size_t>(width) * height, fill)
{}

Image Image::load(const std::string& path)
{
    return decode(path, files::read(path));
}

Image Image::decode(const std::string& path, const std::optional<std::string>& bytes)
{
    Image image = bytes ? decodeImage(*bytes) : Image();
    if (image.isEmpty())
        reportUnreadable(path, bytes ? "not a whole PNG or JPEG picture" : "the file cannot be read");
    return image;
}

bool Image::save(const std::string& fullPath) const
{
    const auto encode = fullPath.ends_with(".jpg") ? encodeJpeg : encodePng;
    // The encoders need at least one pixel, so an empty image skips them and fails below.
    const std::string bytes = isEmpty() ? std::string() : encode(*this);
    if (bytes.empty()) {
        logError("Cannot encode a picture of %d by %d pixels for %s", width, height, fullPath.c_str());
        return false;
    }
    return files::write(fullPath, bytes);
}

void Image::removeBottomRows(int count)
{
    height = std::max(height - count, 0);
    pixels.resize(static_cast<std::size_t>(width) * height);
}

void Image::flipVertically()
{
    // The middle row of an odd height stays put: with 5 rows, 0 swaps with 4 and 1 with 3.
    for (int row = 0; row < height / 2; ++row)
        std::ranges::swap_ranges(getRow(row), getRow(height - 1 - row));
}

} // namespace engine

#pragma once

#include "engine/graphics/Image.h"

#include <string_view>

namespace engine {

/// Reads PNG or JPEG, whichever the bytes are. Empty when they are neither, or are cut short.
Image decodeImage(std::string_view bytes);

/// Both take an image that is not empty and give nothing on failure. They favour speed over size, as photos are
/// saved in the middle of a frame.
std::string encodePng(const Image& image);
/// Transparency is laid over white.
std::string encodeJpeg(const Image& image);

} // namespace engine

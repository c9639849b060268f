#pragma once

#include "engine/graphics/Image.h"

#include <string_view>

namespace engine {

/// Reads PNG or JPEG, whichever the bytes are. Empty when they are neither, or are cut short.
Image decodeImage(std::string_view bytes);

/// Lays transparency over white. The image must not be empty; the result is on failure.
std::string encodeJpeg(const Image& image);

} // namespace engine

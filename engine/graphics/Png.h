#pragma once

#include "engine/graphics/Image.h"

#include <string_view>

/// Pictures are loaded and photos are saved in the middle of a frame, where a general codec takes too long.
namespace engine {

constexpr std::string_view pngSignature = "\x89PNG\r\n\x1a\n";

/// Whether its chunks follow one another without a break, up to the closing one.
bool isWholePng(std::string_view bytes);
/// Reads eight-bit RGB and RGBA that is not interlaced. Empty for any other kind, and for a broken file.
Image decodeCommonPng(std::string_view bytes);
/// The size that such a file promises, without decoding it. Zero for any other file, and for one that is cut short.
Size measureCommonPng(std::string_view bytes);
/// Favours speed over size. The image must not be empty.
std::string encodePng(const Image& image);

} // namespace engine

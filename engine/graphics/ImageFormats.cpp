#include "engine/graphics/ImageFormats.h"

#include "engine/graphics/Png.h"

#include <SDL_image.h>

#include <memory>
#include <mutex>

namespace engine {
namespace {

using namespace std::string_view_literals;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

constexpr int jpegQuality = 92;

/// The codecs would start themselves on first use, but not safely from two threads.
void startCodecs()
{
    static std::once_flag started;
    std::call_once(started, IMG_Init, IMG_INIT_PNG | IMG_INIT_JPG);
}

/// A surface that looks at the image's own pixels.
Surface surfaceOver(Image& image)
{
    const int pitch = image.getWidth() * int(sizeof(Color));
    return {SDL_CreateRGBSurfaceWithFormatFrom(&image.at(0, 0), image.getWidth(), image.getHeight(), 32, pitch,
                                               SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

/// The decoder pads a truncated JPEG with grey and calls it a success, so look for the end marker ourselves.
bool isWholeJpeg(std::string_view bytes)
{
    const auto lastScan = bytes.rfind("\xff\xda"sv);
    return bytes.starts_with("\xff\xd8"sv) && bytes.find("\xff\xd9"sv, lastScan) != std::string_view::npos;
}

Surface decodeSurface(std::string_view bytes)
{
    startCodecs();
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (isWholePng(bytes)) // the decoder does not notice the end of a truncated one, and may read on for ever
        return {IMG_LoadPNG_RW(stream.get()), SDL_FreeSurface};
    return {isWholeJpeg(bytes) ? IMG_LoadJPG_RW(stream.get()) : nullptr, SDL_FreeSurface};
}

} // namespace

Image decodeImage(std::string_view bytes)
{
    if (Image image = decodeCommonPng(bytes); !image.isEmpty())
        return image;
    const Surface decoded = decodeSurface(bytes);
    if (!decoded)
        return {};
    Image image(decoded->w, decoded->h);
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    return SDL_BlitSurface(decoded.get(), nullptr, surfaceOver(image).get(), nullptr) == 0 ? std::move(image) : Image();
}

std::string encodeJpeg(const Image& image)
{
    startCodecs();
    Image source = image;
    Image flattened(image.getWidth(), image.getHeight(), colors::white);
    const Surface surface = surfaceOver(flattened);
    SDL_BlitSurface(surfaceOver(source).get(), nullptr, surface.get(), nullptr);

    constexpr std::size_t roomForHeaders = 4096;
    std::string bytes(image.getPixels().size() * sizeof(Color) + roomForHeaders, '\0');
    const Stream stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    const bool saved = IMG_SaveJPG_RW(surface.get(), stream.get(), 0, jpegQuality) == 0;
    bytes.resize(saved ? static_cast<std::size_t>(SDL_RWtell(stream.get())) : 0);
    return bytes;
}

} // namespace engine

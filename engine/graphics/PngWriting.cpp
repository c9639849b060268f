/*
 * Writes an image as a PNG in memory: a signature, a header chunk, one chunk holding all the
 * pixels, and an empty end chunk. The pixels go through filterRows and then compress before
 * pngChunk frames them.
 */
#include "engine/graphics/Png.h"

#include <libdeflate.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

using namespace std::string_view_literals;

// Keeps the low 32 bits, highest byte first: 258 becomes the bytes 0, 0, 1, 2.
std::string bigEndian(std::size_t value)
{
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

std::string pngChunk(const char* type, const std::string& data)
{
    const std::string body = type + data;
    // The length counts the data alone, while the checksum covers the type as well.
    return bigEndian(data.size()) + body + bigEndian(libdeflate_crc32(0, body.data(), body.size()));
}

/// Each row as its difference from the row above, which suits drawn pictures and costs next to nothing.
std::vector<std::uint8_t> filterRows(const Image& image)
{
    constexpr std::uint8_t upFilter = 2;
    const std::size_t length = image.getWidth() * sizeof(Color);
    // The first row has none above it, and PNG has it filtered against zeros.
    const std::vector<std::uint8_t> blank(length);
    std::vector<std::uint8_t> filtered((length + 1) * image.getHeight());
    const std::uint8_t* above = blank.data();
    const auto* row = reinterpret_cast<const std::uint8_t*>(image.getPixels().data());
    for (auto line = filtered.begin(); line != filtered.end(); above = row, row += length) {
        *line++ = upFilter;
        // Differences wrap at 256, so 5 below 10 is stored as 251 and a reader's addition wraps
        // back. The result points past the row, at the next filter byte.
        line = std::transform(row, row + length, above, line, std::minus<std::uint8_t>());
    }
    return filtered;
}

std::string compress(const std::vector<std::uint8_t>& bytes)
{
    constexpr int fastest = 1;
    const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
        libdeflate_alloc_compressor(fastest), libdeflate_free_compressor);
    std::string packed(libdeflate_zlib_compress_bound(compressor.get(), bytes.size()), '\0');
    // The string starts at the worst-case size and shrinks to what was written.
    packed.resize(libdeflate_zlib_compress(compressor.get(), bytes.data(), bytes.size(), packed.data(), packed.size()));
    return packed;
}

} // namespace

std::string encodePng(const Image& image)
{
    // The view keeps all five bytes; a plain C string would end at the first zero.
    constexpr auto eightBitRgba = "\x08\x06\0\0\0"sv;
    const std::string header = bigEndian(image.getWidth()) + bigEndian(image.getHeight()) + std::string(eightBitRgba);
    return std::string(pngSignature) + pngChunk("IHDR", header) + pngChunk("IDAT", compress(filterRows(image))) +
           pngChunk("IEND", {});
}

} // namespace engine

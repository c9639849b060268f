/*
 * Decodes the common kinds of PNG quickly: it splits the file into chunks, joins the compressed
 * data, inflates it with libdeflate and undoes the row filters. Packed and finished rows share one
 * buffer, with the packed ones at its end, so restoring must run from the top down and from left
 * to right. Whatever the header check does not accept yields an empty result, which lets a caller
 * turn to another decoder.
 */
#include "engine/graphics/Png.h"

#include <libdeflate.h>

#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <optional>

namespace engine {
namespace {

using namespace std::string_view_literals;

/// One pixel's four channels, which the processor works on at once.
using Pixel [[gnu::vector_size(4)]] = std::uint8_t;
using WidePixel [[gnu::vector_size(8)]] = std::int16_t;

// The values are the filter numbers that PNG stores before each row, and they index `restorers`.
enum Filter { None, Sub, Up, Average, Paeth };

// Keeps later int arithmetic in range: 8192 * 8192 * 4 is 268435456 bytes.
constexpr std::size_t longestSide = 8192;

struct Chunk {
    std::string_view type;
    std::string_view data;
};

struct Contents {
    std::size_t width = 0;
    std::size_t height = 0;
    std::size_t channels = 0;
    std::string packedRows;

    // Each row starts with its filter byte, so 100 pixels of RGB take 301 bytes.
    std::size_t getRowLength() const { return 1 + width * channels; }
    bool isUsable() const { return channels && width && height && width <= longestSide && height <= longestSide; }
};

std::size_t bigEndianAt(std::string_view bytes, std::size_t offset)
{
    std::size_t value = 0;
    // The bytes 0, 0, 1, 44 give 1 * 256 + 44 = 300. The cast stops bytes above 127 from being
    // extended with their sign.
    for (const char byte : bytes.substr(offset, 4))
        value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

Contents readHeader(std::string_view data)
{
    const std::string_view format = data.substr(8);
    // All five bytes after the two sizes must match. Anything else gives 0 channels, which
    // isUsable rejects.
    const std::size_t channels = format == "\x08\x06\0\0\0"sv ? 4 : format == "\x08\x02\0\0\0"sv ? 3 : 0;
    return {bigEndianAt(data, 0), bigEndianAt(data, 4), channels, {}};
}

/// None unless they lead up to the closing chunk.
std::vector<Chunk> splitIntoChunks(std::string_view bytes)
{
    constexpr std::size_t framing = 12; // length, type and checksum
    if (!bytes.starts_with(pngSignature))
        return {};
    bytes.remove_prefix(pngSignature.size());
    std::vector<Chunk> chunks;
    // The first test keeps the unsigned subtraction from wrapping, and the second keeps a false
    // length from reaching past the end. Chunk checksums are not compared.
    while (bytes.size() >= framing && bigEndianAt(bytes, 0) <= bytes.size() - framing) {
        chunks.push_back({bytes.substr(4, 4), bytes.substr(8, bigEndianAt(bytes, 0))});
        if (chunks.back().type == "IEND")
            return chunks;
        bytes.remove_prefix(framing + chunks.back().data.size());
    }
    return {};
}

std::optional<Contents> readContents(std::string_view bytes)
{
    Contents contents;
    for (const auto& [type, data] : splitIntoChunks(bytes)) {
        if (type == "IHDR" && data.size() > 8)
            contents = readHeader(data);
        else if (type == "IDAT")
            contents.packedRows += data;
        else if (type == "tRNS")
            return std::nullopt;
    }
    return contents.isUsable() ? std::optional(std::move(contents)) : std::nullopt;
}

/// Unpacks the filtered rows into the end of an image that is a little too tall. There they stay ahead of the pixels
/// that are restored from them, which saves a second buffer. Null unless all are there and their checksum is right.
const std::uint8_t* unpackRows(const Contents& contents, Image& room)
{
    const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> decompressor(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    const std::size_t length = contents.getRowLength() * contents.height;
    auto* end = reinterpret_cast<std::uint8_t*>(&room.at(0, 0) + room.getPixels().size());
    std::uint8_t* rows = end - length - 1; // the spare byte lets the last pixel of three channels be read as four
    // With null for the actual size, libdeflate succeeds only if the output fills `length`
    // exactly, so too few rows fail as well as too many.
    const auto result = libdeflate_zlib_decompress(decompressor.get(), contents.packedRows.data(),
                                                   contents.packedRows.size(), rows, length, nullptr);
    return result == LIBDEFLATE_SUCCESS ? rows : nullptr;
}

Pixel pixelAt(const void* bytes)
{
    Pixel pixel;
    std::memcpy(&pixel, bytes, sizeof pixel);
    return pixel;
}

WidePixel widened(Pixel pixel)
{
    return __builtin_convertvector(pixel, WidePixel);
}

template <Filter filter>
Pixel predict(Pixel left, Pixel above, Pixel diagonal)
{
    // Halves the sum without leaving eight bits: for 200 and 101 it is 64 + (173 >> 1) = 150, the
    // floor of 301 / 2.
    if constexpr (filter == Average)
        return (left & above) + ((left ^ above) >> 1);
    if constexpr (filter != Paeth)
        return filter == Sub ? left : filter == Up ? above : Pixel{};
    if (std::bit_cast<std::uint32_t>(above) == std::bit_cast<std::uint32_t>(diagonal))
        return left; // flat colour, as most of a drawing is
    const auto magnitude = [](WidePixel value) { return value > -value ? value : -value; };
    const WidePixel a = widened(left), b = widened(above), c = widened(diagonal);
    // These are the distances of a + b - c from a, b and c. For a = 10, b = 20, c = 12 they are 8,
    // 2 and 6, so b is chosen. Ties go to left, then above, and each channel decides for itself.
    const WidePixel fromA = magnitude(b - c), fromB = magnitude(a - c), fromC = magnitude(a + b - c - c);
    const WidePixel leftIsNearest = (fromA <= fromB) & (fromA <= fromC);
    return __builtin_convertvector(leftIsNearest ? a : fromB <= fromC ? b : c, Pixel);
}

template <Filter filter>
void restoreRow(const Contents& contents, const std::uint8_t* source, const Color* above, Color* row)
{
    const std::size_t width = contents.width, channels = contents.channels;
    const Pixel forcedAlpha = channels == 3 ? Pixel{0, 0, 0, 255} : Pixel{};
    // Zero stands in for the pixels beyond the left edge, as the format demands.
    Pixel left{}, diagonal{};
    for (std::size_t column = 0; column < width; ++column) {
        const Pixel upper = pixelAt(above + column);
        // Sums wrap at 256, as PNG filtering expects. With three channels the fourth byte read
        // belongs to whatever follows, and the OR turns it into full alpha.
        left = (pixelAt(source + column * channels) + predict<filter>(left, upper, diagonal)) | forcedAlpha;
        diagonal = upper;
        std::memcpy(static_cast<void*>(row + column), &left, sizeof left);
    }
}

/// False when a row names a filter that does not exist.
bool restoreRows(const Contents& contents, const std::uint8_t* source, Color* row)
{
    constexpr std::array restorers{restoreRow<None>, restoreRow<Sub>, restoreRow<Up>, restoreRow<Average>,
                                   restoreRow<Paeth>};
    const std::vector<Color> blank(contents.width, colors::transparent);
    for (std::size_t done = 0; done < contents.height;
         ++done, source += contents.getRowLength(), row += contents.width) {
        // The filter byte comes from the file, so it is checked before it serves as an index.
        if (source[0] >= restorers.size())
            return false;
        // The first row has none above it and is predicted from transparent black.
        restorers[source[0]](contents, source + 1, done == 0 ? blank.data() : row - contents.width, row);
    }
    return true;
}

} // namespace

bool isWholePng(std::string_view bytes)
{
    return !splitIntoChunks(bytes).empty();
}

Size measureCommonPng(std::string_view bytes)
{
    const auto contents = readContents(bytes);
    // The rows are not unpacked here, so a file with a size can still fail to decode.
    return contents ? Size(double(contents->width), double(contents->height)) : Size();
}

Image decodeCommonPng(std::string_view bytes)
{
    const auto contents = readContents(bytes);
    if (!contents)
        return {};
    const int width = static_cast<int>(contents->width), height = static_cast<int>(contents->height);
    // Makes room for one filter byte per row and the spare byte. A 10 by 100 picture has 40 bytes
    // a row and gets 100 / 40 + 1 = 3 more rows, 120 bytes for the 101 needed.
    const int rowsForFilterBytes = height / (width * int(sizeof(Color))) + 1;
    Image image(width, height + rowsForFilterBytes);
    const std::uint8_t* rows = unpackRows(*contents, image);
    if (!rows || !restoreRows(*contents, rows, &image.at(0, 0)))
        return {};
    // The extra rows hold leftovers of the packed data, not picture.
    image.removeBottomRows(rowsForFilterBytes);
    return image;
}

} // namespace engine

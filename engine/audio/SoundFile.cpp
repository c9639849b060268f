#include "engine/audio/SoundFile.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace engine {
namespace {

/// Less than any sound, and enough to hold the encoder's summary.
constexpr std::size_t headLength = 64;

bool startsLikeMp3(std::string_view head)
{
    return head.starts_with("ID3") || (head[0] == '\xff' && (head[1] & 0xe0) == 0xe0);
}

/// The file's length according to the summary that encoders put into the first frame; 0 without one.
std::size_t findPromisedLength(std::string_view head)
{
    constexpr std::size_t flagsAt = 7, lengthAt = 12, summaryLength = 16;
    constexpr int hasFramesAndLength = 3;
    const std::string_view summary = head.substr(std::min({head.find("Xing"), head.find("Info"), head.size()}));
    if (summary.size() < summaryLength || (summary[flagsAt] & hasFramesAndLength) != hasFramesAndLength)
        return 0;
    std::size_t length = 0;
    for (const char byte : summary.substr(lengthAt, 4))
        length = length << 8 | static_cast<unsigned char>(byte);
    return length;
}

/// The decoder plays whatever is left of a truncated file and calls it a success, so look ourselves.
bool isWholeMp3(const std::string& fullPath)
{
    std::string head(headLength, '\0');
    std::error_code error;
    return std::ifstream(fullPath, std::ios::binary).read(head.data(), headLength) && startsLikeMp3(head) &&
           std::filesystem::file_size(fullPath, error) >= findPromisedLength(head);
}

} // namespace

std::string findSoundFile(const std::string& path)
{
    std::string fullPath = files::find(path);
    if (isWholeMp3(fullPath))
        return fullPath;
    reportBrokenFile(path, fullPath.empty() ? "no such file" : "not a whole MP3 sound");
    return {};
}

} // namespace engine

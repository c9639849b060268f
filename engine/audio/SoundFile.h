#pragma once

#include <string>

namespace engine {

/// The full path of an MP3 file. One that is missing, cut short or something else is logged once and gives nothing.
std::string findSoundFile(const std::string& path);

} // namespace engine

#pragma once

#include <string>

namespace game {

/// Files and folders of the device.
class FileUtility {
public:
    /// Makes one folder, open to everyone. True when there is a folder at the path afterwards.
    static bool createDirectory(const std::string& path);
};

} // namespace game

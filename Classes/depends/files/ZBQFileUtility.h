#pragma once

#include "depends/files/FileOperations.h"

namespace game {

/// Files and folders of the device, whose storage and package it knows through `ZBQInternalLibManager`.
class ZBQFileUtility : public FileOperations {
public:
    static std::string getStoragePath();
    /// How many files a folder of the application package holds.
    static int getImgFileCount(const std::string& folder);

    static void get_file_path(const std::string& folder, const std::string& name, std::string& path)
    {
        path = join(folder, name);
    }
    static bool is_dir(const std::string& path) { return isFolder(path); }
    static bool is_file(const std::string& path) { return isRegularFile(path); }
};

} // namespace game

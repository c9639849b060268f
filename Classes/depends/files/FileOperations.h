#pragma once

#include <string>

namespace game {

/// What `FileUtility` and `ZBQFileUtility` have in common: files and folders of the device, by their full paths.
/// Failure shows only in the result.
class FileOperations {
public:
    FileOperations() = delete;

    /// Makes one folder, open to everyone. True when there is a folder at the path afterwards.
    static bool createDirectory(const std::string& path);
    /// Empties a file that is already there.
    static bool createFile(const std::string& path);
    /// Whether the file can be opened for reading.
    static bool isFileExist(const std::string& path);
    /// Deletes a file, or empties a folder and leaves it. Links are neither followed nor deleted.
    /// False only for a folder that cannot be opened.
    static bool removeDir(const std::string& path);
    /// The part before the last "/". A path without one is given back whole.
    static std::string getFileDirectory(const std::string& path);

protected:
    static std::string join(const std::string& folder, const std::string& name);
    /// A link is neither a folder nor a regular file.
    static bool isFolder(const std::string& path);
    static bool isRegularFile(const std::string& path);
};

} // namespace game

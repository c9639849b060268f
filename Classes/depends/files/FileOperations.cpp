/*
 * Works on files and folders through POSIX and stdio calls. The type checks rest on `typeOf`, by
 * which `removeDir` chooses between unlinking a file and emptying a folder. `emptyFolder` calls
 * itself for subfolders and passes its open handle down, so that names are resolved relative to
 * that handle.
 */
#include "depends/files/FileOperations.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace game {
namespace {

bool canOpen(const std::string& path, const char* mode)
{
    std::FILE* file = std::fopen(path.c_str(), mode);
    if (file)
        std::fclose(file);
    return file != nullptr;
}

/// The type of the entry itself, not of what it links to; 0 when there is none.
mode_t typeOf(const char* path, int within = AT_FDCWD)
{
    struct stat status {};
    // The mask drops the permission bits, so that the result can be compared with `S_IFREG` and
    // `S_IFDIR`.
    return fstatat(within, path, &status, AT_SYMLINK_NOFOLLOW) == 0 ? status.st_mode & S_IFMT : 0;
}

/// Goes by handles rather than by paths, so that no folder lies too deep for it.
bool emptyFolder(const char* path, int within)
{
    const int handle = openat(within, path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (handle < 0)
        return false;
    // From here the stream owns the handle, and `closedir` closes it. After a failed `fdopendir`
    // nothing owns it, hence the `close` below.
    const std::unique_ptr<DIR, int (*)(DIR*)> folder(fdopendir(handle), closedir);
    if (!folder) {
        close(handle);
        return false;
    }
    while (const dirent* entry = readdir(folder.get())) {
        const std::string name = entry->d_name;
        const mode_t type = typeOf(name.c_str(), handle);
        // Entries of other types stay, and so does a subfolder that still holds one, because
        // `AT_REMOVEDIR` takes away empty folders only.
        if (type == S_IFREG)
            unlinkat(handle, name.c_str(), 0);
        else if (type == S_IFDIR && name != "." && name != ".." && emptyFolder(name.c_str(), handle))
            unlinkat(handle, name.c_str(), AT_REMOVEDIR);
    }
    return true;
}

} // namespace

bool FileOperations::createDirectory(const std::string& path)
{
    constexpr mode_t everyone = 0777;
    if (mkdir(path.c_str(), everyone) == 0)
        chmod(path.c_str(), everyone); // rather than lifting the creation mask, which all threads share
    struct stat status {};
    // Unlike `typeOf`, `stat` follows links, so a link to a folder counts as a folder here.
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool FileOperations::createFile(const std::string& path)
{
    return canOpen(path, "w");
}

bool FileOperations::isFileExist(const std::string& path)
{
    return canOpen(path, "r");
}

bool FileOperations::removeDir(const std::string& path)
{
    if (isRegularFile(path))
        unlink(path.c_str());
    return !isFolder(path) || emptyFolder(path.c_str(), AT_FDCWD);
}

std::string FileOperations::getFileDirectory(const std::string& path)
{
    // "a/b.txt" gives "a". For "/b" the slash is at 0, and the minimum of 1 keeps the root "/".
    // Without a slash `rfind` gives the largest possible number, so the whole path is taken.
    return path.substr(0, std::max<std::size_t>(path.rfind('/'), 1));
}

std::string FileOperations::join(const std::string& folder, const std::string& name)
{
    return folder + (folder.ends_with('/') ? "" : "/") + name;
}

bool FileOperations::isFolder(const std::string& path)
{
    return typeOf(path.c_str()) == S_IFDIR;
}

bool FileOperations::isRegularFile(const std::string& path)
{
    return typeOf(path.c_str()) == S_IFREG;
}

} // namespace game

/*
 * Finds and reads files from the package and replaces files on disk in one step. Reading goes
 * through find, which turns a relative path into a full one. Writing takes a full path, fills a
 * temporary file beside the target and renames it. The search paths are the shared state, guarded
 * by a mutex.
 */
#include "engine/storage/Files.h"

#include "engine/core/Log.h"
#include "engine/host/Host.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>

#include <unistd.h>

namespace engine::files {
namespace {

std::mutex searchMutex;
std::vector<std::string> searchPaths;

bool isFile(const std::filesystem::path& path)
{
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

/// Differs between processes and between calls, so that two writers never share a file.
std::string temporaryNameFor(const std::string& fullPath)
{
    static std::atomic<int> count = 0;
    return formatted("%s.%d-%d.unfinished", fullPath.c_str(), getpid(), ++count);
}

bool writeToDisk(const std::string& fullPath, std::string_view bytes)
{
    std::FILE* file = std::fopen(fullPath.c_str(), "wb");
    if (!file)
        return false;
    // fwrite reports 0 items for an empty text, so that case counts as complete without a call.
    const bool complete = bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1;
    // The bytes must be on the disk before write renames the file; otherwise a crash could leave
    // the new name with missing contents.
    const bool stored = complete && std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    // fclose stands first so that the file is closed even when an earlier step failed.
    return std::fclose(file) == 0 && stored;
}

} // namespace

void setSearchPaths(std::vector<std::string> folders)
{
    const std::scoped_lock lock(searchMutex);
    searchPaths = std::move(folders);
}

std::vector<std::string> getSearchPaths()
{
    const std::scoped_lock lock(searchMutex);
    // Returns a copy, so find does not hold the lock while it looks at the disk.
    return searchPaths;
}

std::string find(const std::string& path)
{
    // A full path is taken as it is; the search paths play no part.
    if (path.starts_with('/'))
        return isFile(path) ? path : std::string();
    const std::filesystem::path package = host().getPackageFolder();
    for (const std::string& folder : getSearchPaths())
        if (const auto candidate = package / folder / path; isFile(candidate))
            return candidate;
    return isFile(package / path) ? (package / path).string() : std::string();
}

bool exists(const std::string& path)
{
    return !find(path).empty();
}

std::optional<std::string> read(const std::string& path)
{
    std::ifstream file(find(path), std::ios::binary | std::ios::ate);
    // The file was opened at its end, so this position is its size. It is -1 when the file did not
    // open, as when find gave an empty path.
    const std::streamsize size = file.tellg();
    if (size < 0)
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!file.seekg(0).read(bytes.data(), size))
        return std::nullopt;
    return bytes;
}

std::string getWritablePath()
{
    const std::string folder = host().getWritableFolder();
    return folder.ends_with('/') ? folder : folder + '/';
}

bool write(const std::string& fullPath, std::string_view bytes)
{
    const std::string temporary = temporaryNameFor(fullPath);
    // Both names lie in the same folder, so the rename swaps the file in one step: readers see the
    // old contents or the new, never a part.
    if (writeToDisk(temporary, bytes) && std::rename(temporary.c_str(), fullPath.c_str()) == 0)
        return true;
    // Fetched first, because logging and removing may change errno.
    const std::string reason = std::generic_category().message(errno);
    logError("Cannot write %s: %s", fullPath.c_str(), reason.c_str());
    remove(temporary);
    return false;
}

bool remove(const std::string& fullPath)
{
    // A file that was not there to begin with counts as removed.
    return unlink(fullPath.c_str()) == 0 || errno == ENOENT;
}

} // namespace engine::files

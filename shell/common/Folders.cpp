/*
 * Finds the package beside the program, checks its files and prepares folders for writing. Most
 * checks collect a `std::error_code` instead of letting the library throw, so that the exception
 * can carry a message naming the folder or file.
 */
#include "shell/common/Folders.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace shell {
namespace {

namespace fs = std::filesystem;

std::error_code lastError()
{
    // Has to be called straight after the failed call, before anything else can change `errno`.
    return {errno, std::generic_category()};
}

/// Permissions alone do not tell: the disk may be read-only, or the folder one of the kernel's.
std::error_code tryWritingIn(const std::string& folder)
{
    // `mkstemp` writes the name it chose over the X's, so the string must be modifiable, and
    // `unlink` then uses the completed name.
    std::string probe = folder + "/.probe-XXXXXX";
    const int file = mkstemp(probe.data());
    if (file < 0)
        return lastError();
    close(file);
    unlink(probe.c_str());
    return {};
}

} // namespace

std::string getProgramFolder()
{
    // The link leads to the running binary whatever the working directory is.
    return fs::read_symlink("/proc/self/exe").parent_path();
}

std::string getDefaultPackageFolder()
{
    return getProgramFolder() + "/package";
}

std::string requirePackage(const std::string& folder)
{
    std::error_code error;
    // `is_empty` returns false when it fails, so the error needs a check of its own.
    if (!fs::is_directory(folder, error) || fs::is_empty(folder, error) || error)
        throw std::runtime_error("no package of pictures and sounds at " + folder + " (tools/build makes it)");
    return fs::absolute(folder);
}

void requireWholePicturesAndTables(const std::string& package)
{
    std::ifstream contents(package + "/.contents");
    std::uintmax_t length = 0;
    // Each entry is a length followed by a path that takes up the rest of the line, so paths may
    // contain spaces.
    for (std::string path; std::getline(contents >> length >> std::ws, path);) {
        const bool isVital = path.ends_with(".png") || path.ends_with(".jpg") || path.ends_with(".csv");
        const fs::path file = fs::path(package) / path;
        // For a missing file `file_size` gives the largest possible value, which differs from the
        // listed length; the error then decides the wording.
        if (std::error_code error; isVital && fs::file_size(file, error) != length)
            throw std::runtime_error(file.string() + (error ? " is missing" : " is damaged") +
                                     " (assets/build.py makes it again)");
    }
}

std::string requireWritableFolder(const std::string& folder)
{
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error)
        error = tryWritingIn(folder);
    if (error)
        throw std::runtime_error("cannot write to the folder " + folder + " (" + error.message() + ")");
    return fs::absolute(folder);
}

TemporaryFolder::TemporaryFolder() : path(fs::absolute(fs::temp_directory_path() / "mealcraft-XXXXXX"))
{
    if (!mkdtemp(path.data()))
        throw std::system_error(lastError(), "cannot make a temporary folder");
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    // A destructor must not throw, so a failed removal is passed over.
    fs::remove_all(path, ignored);
}

} // namespace shell

#include "depends/files/FileUtility.h"

#include <sys/stat.h>

namespace game {

bool FileUtility::createDirectory(const std::string& path)
{
    constexpr mode_t everyone = 0777;
    if (mkdir(path.c_str(), everyone) == 0)
        chmod(path.c_str(), everyone); // rather than lifting the creation mask, which all threads share
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

} // namespace game

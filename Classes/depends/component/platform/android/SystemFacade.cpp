/*
 * Saves a picture as a JPEG file in an album folder on the device's storage: it picks a free name,
 * makes the folder, writes the file and reports the outcome. The path is returned even when saving
 * failed, so only the callback tells success from failure.
 */
#include "depends/component/platform/android/SystemFacade.h"

#include "depends/files/FileUtility.h"
#include "engine/core/Log.h"
#include "engine/graphics/Image.h"

#include <sys/stat.h>

namespace game {
namespace {

bool isTaken(const std::string& path)
{
    // lstat does not follow links, so even a link whose target is gone counts as taken.
    struct stat status {};
    return lstat(path.c_str(), &status) == 0;
}

std::string unusedPhotoPath(const std::string& stem)
{
    std::string path = stem + ".jpg";
    // If "a.jpg" and "a (2).jpg" exist, the result is "a (3).jpg".
    for (int number = 2; isTaken(path); ++number)
        path = stem + " (" + std::to_string(number) + ").jpg";
    return path;
}

} // namespace

std::string SystemFacade::savePhoto(const engine::Image& image, const engine::Callback<void(bool)>& report,
                                    const std::string& album, const std::string& name)
{
    const std::string storage = getSDCardPath();
    const std::string folder = storage + "/" + album;
    std::string path = unusedPhotoPath(folder + "/" + name);
    // The storage path is empty without a Java side. Testing it first avoids trying to make the
    // album at the root of the file system.
    const bool hasAlbum = !storage.empty() && FileUtility::createDirectory(folder);
    if (!hasAlbum)
        engine::logError("Cannot save the photo: there is no album %s, and none can be made", album.c_str());
    report(hasAlbum && !image.isEmpty() && image.save(path));
    return path;
}

} // namespace game

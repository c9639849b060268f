/*
 * Stores photos in the device's album under a name taken from the local time and has the gallery
 * pick them up. Folder creation and the news blast are passed on to their own helpers.
 */
#include "depends/component/platform/android/ZBQInternalLibManager.h"

#include "depends/component/platform/android/jni/NewBlastJNI.h"
#include "depends/files/FileUtility.h"
#include "engine/core/Log.h"
#include "engine/host/Host.h"

#include <ctime>

namespace game {
namespace {

std::string localTimeText()
{
    const auto now = static_cast<std::time_t>(engine::host().getWallTime());
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 2 begin the text with "2024-03".
    return engine::formatted("%d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                             local.tm_hour, local.tm_min, local.tm_sec);
}

} // namespace

void ZBQInternalLibManager::saveToAlbum(const engine::Image& image, const engine::Callback<void(bool)>& report,
                                        const std::string& album)
{
    // savePhoto writes the file and calls report before the gallery hears of the path; the gallery
    // is told even when saving failed.
    refreshDCIM(savePhoto(image, report, album, localTimeText()));
}

bool ZBQInternalLibManager::createDirectory(const std::string& path)
{
    return FileUtility::createDirectory(path);
}

void ZBQInternalLibManager::doNewsBlast()
{
    NewBlastJNI::getInstance()->doNewsBlast();
}

} // namespace game

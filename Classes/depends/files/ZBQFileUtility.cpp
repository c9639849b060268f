/*
 * Hands the questions that need the platform to the shared `ZBQInternalLibManager` and returns its
 * answers as they come.
 */
#include "depends/files/ZBQFileUtility.h"

#include "depends/component/platform/android/ZBQInternalLibManager.h"

namespace game {

std::string ZBQFileUtility::getStoragePath()
{
    return ZBQInternalLibManager::getInstance()->getSDCardPath();
}

int ZBQFileUtility::getImgFileCount(const std::string& folder)
{
    return ZBQInternalLibManager::getInstance()->listAssetFiles(folder);
}

} // namespace game

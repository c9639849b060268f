/*
 * Passes both questions to a temporary `STSystemFunction` and returns its answers, a path and a
 * count, unchanged.
 */
#include "depends/files/FileUtility.h"

#include "depends/component/platform/android/STSystemFunction.h"

namespace game {

std::string FileUtility::getStoragePath()
{
    return STSystemFunction().getSDCardPath();
}

int FileUtility::getImgFileCount(const std::string& folder)
{
    return STSystemFunction().listAssetFiles(folder);
}

} // namespace game

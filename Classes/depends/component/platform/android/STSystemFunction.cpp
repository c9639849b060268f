/*
 * Saves a picture to the album and has the Java side refresh it, and asks for the news pop-up, all
 * through the shared bridge.
 */
#include "depends/component/platform/android/STSystemFunction.h"

#include "engine/core/Log.h"
#include "engine/host/Host.h"

namespace game {

void STSystemFunction::saveToAlbum(const engine::Image& image, const engine::Callback<void(bool)>& report,
                                   const std::string& album)
{
    // Seconds become whole milliseconds, 1.5 giving 1500; the count since 1970 no longer fits in
    // 32 bits.
    const auto milliseconds = static_cast<std::int64_t>(engine::host().getWallTime() * 1000);
    // The photo is saved first, since the path that comes back is what gets refreshed.
    refreshDCIM(savePhoto(image, report, album, std::to_string(milliseconds)));
}

void STSystemFunction::refreshDCIM(const std::string& path)
{
    engine::logDebug("virtual void STSystemFunction::refreshDCIM(const string&)");
    bridge().refreshDCIM(path);
}

void STSystemFunction::showNewsBlast(NewsBlastMode /*mode*/)
{
    engine::logDebug("virtual void STSystemFunction::showNewsBlast(NewsBlastMode)");
    bridge().doNewsBlast();
}

} // namespace game

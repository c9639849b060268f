#pragma once

#include "depends/component/platform/android/SystemFacade.h"

namespace game {

/// The device's system functions: the photo album, e-mail, alerts and questions about the device.
class ZBQInternalLibManager final : public SystemFacade, public Service<ZBQInternalLibManager> {
public:
    ZBQInternalLibManager() : SystemFacade(bridge()) {}

    /// Names the photo after the local time. `report` hears, before this returns, whether it was saved.
    void saveToAlbum(const engine::Image& image, const engine::Callback<void(bool)>& report, const std::string& album);
    /// Has the device's gallery pick the file up.
    void refreshDCIM(const std::string& path) { bridge().refreshDCIM(path); }
    bool createDirectory(const std::string& path);

    void makeToast(const std::string& message) { bridge().makeToast(message); }
    void endSession() { bridge().endSession(); }
    void doNewsBlast();
    /// Does nothing: the panel belongs to `ZBQMoreGameManager`.
    void showMoreGames() {}

private:
    static SystemFunctionJNI& bridge() { return *SystemFunctionJNI::getInstance(); }
};

} // namespace game

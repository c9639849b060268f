#pragma once

#include "depends/component/platform/android/SystemFacade.h"
#include "depends/component/platform/android/jni/SystemFunctionManager.h"

namespace game {

/// How the news pop-up is to appear. The Java side is not told.
enum class NewsBlastMode : int {};

/// The second way to the device's system functions. It has no state of its own: make one wherever it is needed.
class STSystemFunction final : public SystemFacade {
public:
    STSystemFunction() : SystemFacade(bridge()) {}

    /// Names the photo after the milliseconds since 1970. `report` hears, before this returns, whether it was saved.
    void saveToAlbum(const engine::Image& image, const engine::Callback<void(bool)>& report, const std::string& album);
    void refreshDCIM(const std::string& path);

    void showMoreGame() { bridge().showMoreGame(); }
    void showNewsBlast(NewsBlastMode mode);
    void rating() { bridge().rating(); }
    void go2MarketDetail(const std::string& product) { bridge().go2MarketDetail(product); }
    void contactUs() { bridge().contactUs(); }

    /// These two do nothing on this platform.
    void showPrivacy() {}
    void makeToast(const std::string& /*message*/) {}

private:
    static SystemFunctionManager& bridge() { return *SystemFunctionManager::getInstance(); }
};

} // namespace game

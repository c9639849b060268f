#pragma once

#include "depends/component/platform/android/jni/MoreGamesJNI.h"
#include "engine/core/Callback.h"

namespace game {

/// How the panel appears; the codes are the Java side's.
enum class MoreGameAnimationType : int { Standard = 2 };

class ZBQMoreGameDelegate {
public:
    virtual ~ZBQMoreGameDelegate() = default;
    virtual void downloadImagesFinished() {}
    virtual void moreGameDidAppear() {}
    virtual void moreGameDidDisappear() {}
};

/// The panel of the maker's other games, and the pictures for the buttons that open it.
class ZBQMoreGameManager final : public Service<ZBQMoreGameManager> {
public:
    /// Has the Java side fetch the pictures.
    void refresh() { bridge.initMoreGame(); }
    void show(MoreGameAnimationType animation = MoreGameAnimationType::Standard, const StringMap* parameters = nullptr)
    {
        bridge.show(static_cast<int>(animation), parameters ? *parameters : StringMap());
    }

    // Full paths; empty while the Java side has no such picture.

    StringList getIconsPath() { return bridge.getIconsPath(); }
    std::string getFirstAppIconPath() { return bridge.getFirstAppIconPath(); }
    std::string getDefaultAppIconPath() { return bridge.getDefaultAppIconPath(); }
    std::string getButtonImagePath() { return bridge.getButtonImagePath(); }
    std::string getSmallButtonImagePath() { return bridge.getSmallButtonImagePath(); }

    /// Both hear that the pictures have arrived.
    ZBQMoreGameDelegate* delegate = nullptr;
    engine::Callback<> imagesDownloadedCall;

private:
    MoreGamesJNI& bridge = *MoreGamesJNI::getInstance();
};

} // namespace game

#pragma once

#include "depends/component/platform/android/jni/SystemFunctionJNI.h"
#include "engine/core/Callback.h"

namespace engine {
class Image;
}

namespace game {

/// What `ZBQInternalLibManager` and `STSystemFunction` both offer, each through a bridge of its own.
/// Without a Java side the two tests answer true, the density and the count are 0 and the storage path is empty.
class SystemFacade {
public:
    void sendEmail(const std::string& subject, const std::string& body) { system.sendEmail(subject, body); }
    void sendEmailAndFilePic(const std::string& subject, const std::string& body, const std::string& attachmentPath)
    {
        system.sendEmailAndFilePic(subject, body, attachmentPath);
    }
    void popAlertDialog(const std::string& message) { system.popAlertDialog(message); }
    void rateUs() { system.rateUs(); }

    bool checkNetworkAvailable() { return system.checkNetworkAvailable(); }
    bool isTablet() { return system.isTabletAvailable(); }
    /// Pixels to a density-independent unit.
    double densityScale() { return system.densityScale(); }
    std::string getSDCardPath() { return system.getSdCardPath(); }
    /// The number of files in a folder of the package.
    int listAssetFiles(const std::string& folder) { return system.listAssetFiles(folder); }

protected:
    explicit SystemFacade(SystemBridge& bridge) : system(bridge) {}

    /// Writes a JPEG file into the album without ever replacing one, reports the outcome and returns the file's path.
    std::string savePhoto(const engine::Image& image, const engine::Callback<void(bool)>& report,
                          const std::string& album, const std::string& name);

private:
    SystemBridge& system;
};

} // namespace game

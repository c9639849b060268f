/*
 * Adds store, contact and news operations to those of SystemBridge, each forwarded to Java by the
 * name or alias of its row.
 */
#pragma once

#include "depends/component/platform/android/jni/SystemFunctionJNI.h"

namespace game {

/// The bridge behind `STSystemFunction`.
class SystemFunctionManager final : public SystemBridge, public Service<SystemFunctionManager> {
public:
    SystemFunctionManager();

    void showMoreGame() { call("showMoreGame"); }
    void go2MarketDetail(const std::string& product) { call("go2MarketDetail", {product}); }
    // Reaches the same Java method as the inherited rateUs(), through a row of its own.
    void rating() { call("rating"); }
    void contactUs() { call("contactUs"); }
    void sendEmailAndAssetPic(const std::string& subject, const std::string& body, const std::string& path)
    {
        call("sendEmailAndAssetPic", {subject, body, path});
    }
    void doNewsBlast() { call("doNewsBlast"); }
};

} // namespace game

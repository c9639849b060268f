/*
 * Offers system services such as dialogs, mail and device queries to the game. SystemBridge holds
 * what two components share, and each subclass supplies its own table and extra operations.
 */
#pragma once

#include "depends/component/platform/android/jni/JavaBridge.h"

namespace game {

/// The operations that the two system-function bridges have in common.
class SystemBridge : public JavaBridge {
public:
    void popAlertDialog(const std::string& message) { call("popAlertDialog", {message}); }
    void makeToast(const std::string& message) { call("makeToast", {message}); }
    void refreshDCIM(const std::string& path) { call("refreshDCIM", {path}); }
    int listAssetFiles(const std::string& folder) { return ask("listAssetFiles", 0, {folder}); }
    std::string getSdCardPath() { return ask<std::string>("getSdCardPath"); }
    // With no answer from Java the network counts as available, and likewise the device as a
    // tablet.
    bool checkNetworkAvailable() { return ask("checkNetworkAvailable", true); }
    bool isTabletAvailable() { return ask("isTabletAvailable", true); }
    // Gives 0 when Java does not answer, so a caller must check before dividing by it.
    float densityScale() { return ask<float>("densityScale"); }
    void rateUs() { call("rateUs"); }
    void sendEmail(const std::string& subject, const std::string& body) { call("sendMailByIntent", {subject, body}); }
    void sendEmailAndFilePic(const std::string& subject, const std::string& body, const std::string& path)
    {
        call("sendEmailAndFilePic", {subject, body, path});
    }

protected:
    // The default argument is evaluated where a subclass calls this constructor, so the bridge
    // receives the subclass's file. Without passing it on, JavaBridge would be given this header.
    explicit SystemBridge(WireTable table, const char* file = __builtin_FILE()) : JavaBridge(std::move(table), file) {}
};

class SystemFunctionJNI final : public SystemBridge, public Service<SystemFunctionJNI> {
public:
    SystemFunctionJNI();

    void endSession() { call("endSession"); }
};

} // namespace game

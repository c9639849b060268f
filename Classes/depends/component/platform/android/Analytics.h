/*
 * Passes screen names, events and the debug setting to the one `AnalyticsJNI` bridge, keeping
 * nothing of its own but the reference to it.
 */
#pragma once

#include "depends/component/platform/android/jni/AnalyticsJNI.h"

namespace game {

/// Hands screen names and events to the Java side.
class Analytics final : public Service<Analytics> {
public:
    void sendEvent(const std::string& name, const std::string& value) { bridge.sendEvent(name, value); }
    void sendEvent(const std::string& name, const StringMap& values) { bridge.sendEvent(name, values); }
    void sendEvent(const std::string& category, const std::string& action, const std::string& label, long value)
    {
        bridge.sendEvent(category, action, label, value);
    }
    void sendScreenEvent(const std::string& screen) { bridge.sendScreenEvent(screen); }
    void setDebugMode(bool value) { bridge.setDebugMode(value); }
    bool getDebugMode() { return bridge.getDebugMode(); }
    void endSession() { bridge.endSession(); }

private:
    // Bound when `Analytics` is built, so the bridge singleton must be available by then and stay
    // alive as long as this object is used.
    AnalyticsJNI& bridge = *AnalyticsJNI::getInstance();
};

} // namespace game

/*
 * Sends analytics events, screen views and session commands to Java. Each method forwards its
 * arguments to JavaBridge under an operation name, which must equal the alias of a table row or,
 * where there is none, its Java name.
 */
#pragma once

#include "depends/component/platform/android/jni/JavaBridge.h"

namespace game {

class AnalyticsJNI final : public JavaBridge, public Service<AnalyticsJNI> {
public:
    AnalyticsJNI();

    void sendEvent(const std::string& name, const std::string& value) { call("sendEvent", {name, value}); }
    void sendEvent(const std::string& name, const StringMap& values) { call("sendMapEvent", {name, values}); }
    void sendEvent(const std::string& category, const std::string& action, const std::string& label, long value)
    {
        // Java's long has 64 bits but C++'s has 32 on 32-bit Android, so the value is widened to
        // match the signature's J.
        call("sendCountedEvent", {category, action, label, std::int64_t{value}});
    }
    void sendScreenEvent(const std::string& screen) { call("sendScreenEvent", {screen}); }
    void setDebugMode(bool value) { call("setDebugMode", {value}); }
    bool getDebugMode() { return ask<bool>("getDebugMode"); }
    void endSession() { call("endSession"); }
};

} // namespace game

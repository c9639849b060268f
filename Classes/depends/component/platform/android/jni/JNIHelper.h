#pragma once

#include "depends/component/platform/android/Service.h"

#include <atomic>
#include <jni.h>
#include <string>

namespace game {

/// Holds the Java virtual machine and gives any thread its way into it.
class JNIHelper final : public Service<JNIHelper> {
public:
    /// Captures the virtual machine that the environment belongs to.
    void init(JNIEnv* env);

    /// Attaches the calling thread for good if need be. Null when no machine has been captured or attaching fails.
    static JNIEnv* getJNIEnv();

    /// Trades a local reference for a global one. Null stays null.
    static jobject makeGlobalRef(JNIEnv* env, jobject local);
    static jobject makeGlobalRef(jobject local) { return makeGlobalRef(getJNIEnv(), local); }
    static void deleteGlobalRef(JNIEnv* env, jobject global);
    static void deleteGlobalRef(jobject global) { deleteGlobalRef(getJNIEnv(), global); }
    /// A global reference to a new instance whose constructor has not run; null when there cannot be one.
    static jobject getJObject(jclass type);

    static inline std::atomic<JavaVM*> stJavaVM = nullptr;
};

/// Both write under the bridges' tag: a failure as an error, a trace as a debug line. A phone's log keeps both at
/// error priority, but here the error lines are what the player is shown on the console when something goes wrong.
void logFromJni(const std::string& text);
void traceFromJni(const std::string& text);

} // namespace game

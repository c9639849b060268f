#pragma once

#include "depends/component/platform/android/jni/JNIHelper.h"
#include "depends/component/platform/android/jni/JavaCall.h"

#include <mutex>

namespace game {

/// A row of a wire table. Empty texts are not logged.
struct JavaMethod {
    std::string name;
    std::string signature;
    /// Logged when the class lacks the method, which ends the registration. Without it the method is optional.
    std::string lookupFailure = {};
    /// Logged by a call that cannot reach Java.
    std::string callFailure = {};
    /// Whether every call is logged.
    bool traced = false;
    /// Logged when Java answers null.
    std::string nullFailure = {};
    /// Logged in place of `callFailure` when the component has registered, but without this method.
    std::string missingFailure = {};
    /// What calls know the row by, where its name does not tell it from an earlier one.
    std::string alias = {};
};

/// The whole contract with one Java component.
struct WireTable {
    std::string classFailure;
    std::string objectFailure;
    /// A bridge that does not capture the virtual machine relies on another having registered.
    bool capturesMachine = false;
    /// Whether a failed lookup leaves the bridge empty, rather than working as far as the lookups got.
    bool allOrNothing = false;
    /// In the order of lookup.
    std::vector<JavaMethod> methods;
};

/// The game's end of one Java component, which registers itself from any thread. Until then, and whenever a call
/// cannot be made or throws, nothing happens and the call gives its default.
class JavaBridge {
public:
    /// Holds the component, in place of any earlier one, and looks its methods up.
    bool init(JNIEnv* env, jobject component);
    /// Lets go of the component.
    void destroy(JNIEnv* env);

protected:
    explicit JavaBridge(WireTable table, const char* file = __builtin_FILE());

    JavaValue call(std::string_view operation, const std::vector<JavaValue>& arguments = {});

    template <class Result>
    Result ask(std::string_view operation, Result fallback = {}, const std::vector<JavaValue>& arguments = {})
    {
        const JavaValue answer = call(operation, arguments);
        const auto* result = std::get_if<Result>(&answer);
        return result ? *result : fallback;
    }

private:
    struct Target {
        jobject object = nullptr;
        jmethodID method = nullptr;
    };

    void release(JNIEnv* env);
    bool lookUpMethods(JNIEnv* env);
    bool hold(JNIEnv* env, jobject component);
    /// The object is a local reference, which outlasts a registration that replaces it in mid-call.
    Target borrow(JNIEnv* env, std::size_t row);

    const WireTable wire;
    const std::string sourceFile;
    std::mutex mutex;
    jclass javaClass = nullptr;
    jobject javaObject = nullptr;
    std::vector<jmethodID> methodIds;
};

} // namespace game

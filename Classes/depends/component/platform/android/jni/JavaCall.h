#pragma once

#include <cstdint>
#include <jni.h>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace game {

using StringMap = std::map<std::string, std::string>;
using StringList = std::vector<std::string>;

/// What crosses the bridge. The first alternative stands for no result, for null and for a call that failed.
/// A map goes out as a `HashMap`; a list comes in from an `ArrayList`.
using JavaValue = std::variant<std::monostate, bool, int, std::int64_t, float, std::string, StringMap, StringList>;

/// One visit to Java. Every local reference made meanwhile goes with it, and no exception is left pending: the game's
/// thread never returns to Java, so nothing else would clear them.
class JavaCall {
public:
    explicit JavaCall(JNIEnv* environment);
    ~JavaCall();
    JavaCall(const JavaCall&) = delete;
    JavaCall& operator=(const JavaCall&) = delete;

    /// The signature's return type decides the result's alternative. An exception is logged and gives no result.
    JavaValue invoke(jobject target, jmethodID method, std::string_view signature,
                     const std::vector<JavaValue>& arguments);

    // Both speak standard UTF-8. JNI's own string functions use a variant of it that garbles emoji.

    /// The text ends at its first zero byte.
    jobject toJava(const std::string& text);
    /// Null gives an empty text.
    std::string toText(jobject string);

private:
    jvalue toArgument(const JavaValue& value);
    jobject toJava(const StringMap& entries);
    StringList toList(jobject list);
    JavaValue dispatch(jobject target, jmethodID method, std::string_view returnType, const jvalue* arguments);
    jmethodID methodOf(jobject object, const char* name, const char* signature);
    /// Logs and clears a pending exception. True when there has been one during this visit.
    bool hasThrown();

    JNIEnv* env;
    bool framed;
    bool thrown = false;
};

} // namespace game

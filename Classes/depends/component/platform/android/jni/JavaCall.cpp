/*
 * Makes one call into Java through JNI and converts the values both ways. invoke() converts the
 * arguments, lets dispatch() pick the JNI call by the signature's return type, and wraps the
 * answer in a JavaValue. A local reference frame spans the object's life, so what the conversions
 * create is dropped together. hasThrown() links the steps: it clears a pending exception but
 * remembers it, so after one failure toJava() yields null and invoke() gives no result.
 */
#include "depends/component/platform/android/jni/JavaCall.h"

#include "depends/component/platform/android/jni/JNIHelper.h"

#include <cstring>

namespace game {
namespace {

constexpr int localReferences = 32;

/// Keeps the references made by one turn of a loop from piling up.
template <class Work>
void inOwnFrame(JNIEnv* env, Work work)
{
    // A failed push leaves no frame to pop and an OutOfMemoryError pending, which the next
    // hasThrown() picks up.
    if (env->PushLocalFrame(localReferences) != JNI_OK)
        return;
    work();
    env->PopLocalFrame(nullptr);
}

} // namespace

// Remembers whether the push worked, so that the destructor never pops a frame that belongs to the
// caller.
JavaCall::JavaCall(JNIEnv* environment) : env(environment), framed(env->PushLocalFrame(localReferences) == JNI_OK) {}

JavaCall::~JavaCall()
{
    // Has to come before the pop, because describing an exception creates local references of its
    // own.
    hasThrown();
    if (framed)
        env->PopLocalFrame(nullptr);
}

JavaValue JavaCall::invoke(jobject target, jmethodID method, std::string_view signature,
                           const std::vector<JavaValue>& arguments)
{
    std::vector<jvalue> converted;
    converted.reserve(arguments.size());
    for (const JavaValue& argument : arguments)
        converted.push_back(toArgument(argument));
    // A failed conversion leaves a null argument behind, so the call is dropped rather than made
    // with it.
    if (hasThrown())
        return {};
    // Only the part after the parenthesis counts: "(ILjava/util/HashMap;)V" leaves "V".
    JavaValue result = dispatch(target, method, signature.substr(signature.find(')') + 1), converted.data());
    return hasThrown() ? JavaValue() : result;
}

JavaValue JavaCall::dispatch(jobject target, jmethodID method, std::string_view returnType, const jvalue* arguments)
{
    switch (returnType.front()) {
    case 'V':
        env->CallVoidMethodA(target, method, arguments);
        return {};
    case 'Z':
        return env->CallBooleanMethodA(target, method, arguments) == JNI_TRUE;
    case 'I':
        return env->CallIntMethodA(target, method, arguments);
    case 'F':
        return env->CallFloatMethodA(target, method, arguments);
    // Everything else is taken for an object, so a signature that returns another primitive, such
    // as J, needs a case of its own first.
    default:
        jobject object = env->CallObjectMethodA(target, method, arguments);
        if (hasThrown() || !object)
            return {};
        // Any class but String is read as a list, through its size() and get().
        return returnType == "Ljava/lang/String;" ? JavaValue(toText(object)) : JavaValue(toList(object));
    }
}

jvalue JavaCall::toArgument(const JavaValue& value)
{
    if (const auto* flag = std::get_if<bool>(&value))
        return {.z = static_cast<jboolean>(*flag)};
    if (const auto* number = std::get_if<int>(&value))
        return {.i = *number};
    if (const auto* wideNumber = std::get_if<std::int64_t>(&value))
        return {.j = *wideNumber};
    if (const auto* text = std::get_if<std::string>(&value))
        return {.l = toJava(*text)};
    // What is left must be a map: std::get throws for a float, a list or an empty value.
    return {.l = toJava(std::get<StringMap>(value))};
}

jobject JavaCall::toJava(const std::string& text)
{
    const auto length = static_cast<jsize>(std::strlen(text.c_str()));
    jbyteArray bytes = hasThrown() ? nullptr : env->NewByteArray(length);
    if (!bytes)
        return nullptr;
    env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
    jclass type = env->FindClass("java/lang/String");
    jmethodID constructor = env->GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
    return env->NewObject(type, constructor, bytes, env->NewStringUTF("UTF-8"));
}

jobject JavaCall::toJava(const StringMap& entries)
{
    jclass type = hasThrown() ? nullptr : env->FindClass("java/util/HashMap");
    jobject map = type ? env->NewObject(type, env->GetMethodID(type, "<init>", "()V")) : nullptr;
    if (hasThrown())
        return nullptr;
    // One method ID serves all entries, and it stays valid after the frames of the loop are
    // popped.
    jmethodID put = methodOf(map, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
    for (const auto& entry : entries)
        inOwnFrame(env, [&] {
            jobject key = toJava(entry.first);
            jobject value = toJava(entry.second);
            if (!hasThrown())
                env->CallObjectMethod(map, put, key, value);
            // Clears what put() or a conversion threw before the frame goes. Later entries then
            // skip put(), and invoke() abandons the call.
            hasThrown();
        });
    return map;
}

std::string JavaCall::toText(jobject string)
{
    if (!string || !env->IsInstanceOf(string, env->FindClass("java/lang/String")))
        return {};
    jmethodID getBytes = methodOf(string, "getBytes", "(Ljava/lang/String;)[B");
    auto* bytes = static_cast<jbyteArray>(env->CallObjectMethod(string, getBytes, env->NewStringUTF("UTF-8")));
    // Leaves the exception pending for the caller. hasThrown() uses this method to describe
    // exceptions, so calling it from here could recurse.
    if (env->ExceptionCheck())
        return {};
    std::string text(env->GetArrayLength(bytes), '\0');
    env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(text.size()), reinterpret_cast<jbyte*>(text.data()));
    return text;
}

/// The list ends at its first null entry.
StringList JavaCall::toList(jobject list)
{
    jmethodID get = methodOf(list, "get", "(I)Ljava/lang/Object;");
    const int size = env->CallIntMethod(list, methodOf(list, "size", "()I"));
    StringList texts;
    // The first check also covers size(). With "a", null, "b", index 1 adds nothing, so index 2 no
    // longer equals the one text held and the loop stops.
    for (int index = 0; !hasThrown() && index < size && index == std::ssize(texts); ++index)
        inOwnFrame(env, [&] {
            jobject entry = env->CallObjectMethod(list, get, index);
            if (!hasThrown() && entry)
                texts.push_back(toText(entry));
        });
    return texts;
}

jmethodID JavaCall::methodOf(jobject object, const char* name, const char* signature)
{
    return env->GetMethodID(env->GetObjectClass(object), name, signature);
}

bool JavaCall::hasThrown()
{
    if (jthrowable exception = env->ExceptionOccurred()) {
        // JNI allows no method call while an exception is pending, so it is cleared before
        // toString() is asked for.
        env->ExceptionClear();
        jobject description = env->CallObjectMethod(exception, methodOf(exception, "toString", "()Ljava/lang/String;"));
        logFromJni("Java threw " + (env->ExceptionCheck() ? "an exception" : toText(description)));
        // Drops whatever toString() or toText() threw in turn, so that a failing description
        // leaves nothing pending.
        env->ExceptionClear();
        thrown = true;
    }
    return thrown;
}

} // namespace game

/*
 * Connects a C++ service to one Java component through a table of methods. init takes global
 * references to the component and its class and looks up one method ID per table row. call finds
 * the row by operation name, borrows the object and the ID, and invokes Java. The mutex guards the
 * references and IDs, because the component may be replaced or destroyed while another thread
 * calls; it is not held during the Java call itself.
 */
#include "depends/component/platform/android/jni/JavaBridge.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

void logUnlessEmpty(const std::string& text)
{
    if (!text.empty())
        logFromJni(text);
}

bool fail(const std::string& text)
{
    logFromJni(text);
    return false;
}

const std::string& operationOf(const JavaMethod& method)
{
    // The alias wins, so overloads that share a Java name stay distinguishable.
    return method.alias.empty() ? method.name : method.alias;
}

} // namespace

JavaBridge::JavaBridge(WireTable table, const char* file)
    : wire(std::move(table)), sourceFile(file), methodIds(wire.methods.size())
{}

bool JavaBridge::init(JNIEnv* env, jobject component)
{
    if (wire.capturesMachine)
        JNIHelper::getInstance()->init(env);
    const std::scoped_lock lock(mutex);
    // Drops what an earlier init took, so a repeated init leaks no global references. It also
    // leaves javaClass null for a null component, which then fails below.
    release(env);
    if (component)
        javaClass = static_cast<jclass>(JNIHelper::makeGlobalRef(env, env->GetObjectClass(component)));
    if (!javaClass)
        return fail(wire.classFailure);
    // The order decides what a missing method costs. With allOrNothing the object is held only
    // after every required lookup, so a failure disables all calls; otherwise the object is
    // already held and the rows found before the failure stay usable.
    return wire.allOrNothing ? lookUpMethods(env) && hold(env, component) : hold(env, component) && lookUpMethods(env);
}

void JavaBridge::destroy(JNIEnv* env)
{
    const std::scoped_lock lock(mutex);
    release(env);
}

void JavaBridge::release(JNIEnv* env)
{
    JNIHelper::deleteGlobalRef(env, std::exchange(javaClass, nullptr));
    JNIHelper::deleteGlobalRef(env, std::exchange(javaObject, nullptr));
    std::ranges::fill(methodIds, nullptr);
}

bool JavaBridge::hold(JNIEnv* env, jobject component)
{
    javaObject = env->NewGlobalRef(component);
    return javaObject || fail(wire.objectFailure);
}

bool JavaBridge::lookUpMethods(JNIEnv* env)
{
    for (std::size_t row = 0; row < wire.methods.size(); ++row) {
        const JavaMethod& method = wire.methods[row];
        methodIds[row] = env->GetMethodID(javaClass, method.name.c_str(), method.signature.c_str());
        // A failed lookup leaves a NoSuchMethodError pending, which must be cleared before the
        // next JNI call.
        env->ExceptionClear();
        if (!methodIds[row] && !method.lookupFailure.empty())
            return fail(method.lookupFailure);
    }
    return true;
}

JavaBridge::Target JavaBridge::borrow(JNIEnv* env, std::size_t row)
{
    const std::scoped_lock lock(mutex);
    // The local reference keeps the object alive after the lock is released, even if destroy
    // deletes the global one meanwhile.
    return javaObject ? Target{env->NewLocalRef(javaObject), methodIds[row]} : Target{};
}

JavaValue JavaBridge::call(std::string_view operation, const std::vector<JavaValue>& arguments)
{
    const auto row = std::ranges::find(wire.methods, operation, operationOf);
    if (!engine::expect(row != wire.methods.end(), "the wire table lacks " + std::string(operation)))
        return {};
    JNIEnv* env = JNIHelper::getJNIEnv();
    if (!env) {
        logUnlessEmpty(row->callFailure);
        return {};
    }

    JavaCall visit(env);
    const Target target = borrow(env, row - wire.methods.begin());
    if (!target.method) {
        // missingFailure is for a held component that lacks the method. With no component, or no
        // such text, callFailure is logged instead.
        logUnlessEmpty(target.object && !row->missingFailure.empty() ? row->missingFailure : row->callFailure);
        return {};
    }
    if (row->traced)
        traceFromJni(sourceFile + " " + std::string(operation));
    JavaValue result = visit.invoke(target.object, target.method, row->signature, arguments);
    if (std::holds_alternative<std::monostate>(result))
        logUnlessEmpty(row->nullFailure);
    return result;
}

} // namespace game

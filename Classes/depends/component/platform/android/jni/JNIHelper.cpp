/*
 * Keeps the process's Java virtual machine and derives from it an environment for whichever thread
 * asks. It also manages global references and writes the bridges' log lines. init must have
 * succeeded once before getJNIEnv can return anything but null.
 */
#include "depends/component/platform/android/jni/JNIHelper.h"

#include "engine/core/Log.h"

namespace game {

void JNIHelper::init(JNIEnv* env)
{
    JavaVM* machine = nullptr;
    if (env->GetJavaVM(&machine) == JNI_OK)
        stJavaVM = machine;
    else
        logFromJni("get JavaVM Failed!");
}

JNIEnv* JNIHelper::getJNIEnv()
{
    // Read once, so that the null test and the attaching use the same pointer.
    JavaVM* machine = stJavaVM;
    std::string threadName = "NativeThread";
    JavaVMAttachArgs attachment{JNI_VERSION_1_6, threadName.data(), nullptr};
    void* env = nullptr;
    // As a daemon, since no thread is ever detached: the machine's shutdown at exit waits for every other thread.
    const bool attached = machine && machine->AttachCurrentThreadAsDaemon(&env, &attachment) == JNI_OK;
    return attached ? static_cast<JNIEnv*>(env) : nullptr;
}

jobject JNIHelper::makeGlobalRef(JNIEnv* env, jobject local)
{
    if (!env || !local)
        return nullptr;
    jobject global = env->NewGlobalRef(local);
    // The local reference is used up here, even if no global one could be made; the caller must
    // not touch it again.
    env->DeleteLocalRef(local);
    return global;
}

void JNIHelper::deleteGlobalRef(JNIEnv* env, jobject global)
{
    if (env && global)
        env->DeleteGlobalRef(global);
}

jobject JNIHelper::getJObject(jclass type)
{
    JNIEnv* env = getJNIEnv();
    if (!env || !type)
        return nullptr;
    jobject instance = env->AllocObject(type);
    // AllocObject throws for an abstract class, for example, and a pending exception would upset
    // the next JNI call.
    env->ExceptionClear();
    return makeGlobalRef(env, instance);
}

void logFromJni(const std::string& text)
{
    engine::writeLog(engine::LogLevel::Error, "from jni", text);
}

void traceFromJni(const std::string& text)
{
    engine::writeLog(engine::LogLevel::Debug, "from jni", text);
}

} // namespace game

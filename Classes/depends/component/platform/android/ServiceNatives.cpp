// What the Java components other than advertising call. The virtual machine finds these functions by their names.

#include "depends/component/platform/android/RuntimePermissionManager.h"
#include "depends/component/platform/android/ZBQMoreGameManager.h"
#include "depends/component/platform/android/jni/AnalyticsJNI.h"
#include "depends/component/platform/android/jni/NewBlastJNI.h"
#include "depends/component/platform/android/jni/SystemFunctionManager.h"
#include "engine/core/Tasks.h"

using namespace game;

namespace {

// Runs on the main thread, posted there by nativeMoreGamesIconDownloaded. The plain callback goes
// first and the delegate is read only after it, so a delegate that the callback sets or clears is
// respected. Either may be absent.
void announcePictures()
{
    const ZBQMoreGameManager* manager = ZBQMoreGameManager::getInstance();
    traceFromJni("----------->MoreGamesJNI::onDownloadImagesFinished()");
    if (manager->imagesDownloadedCall) {
        traceFromJni("----------->MoreGamesJNI::downloadImagesFinished is not null");
        manager->imagesDownloadedCall();
    }
    if (manager->delegate) {
        traceFromJni("----------->MoreGamesJNI:delegate is not null");
        manager->delegate->downloadImagesFinished();
    }
}

// Runs on the main thread. When no permissionCall is set at that moment the answer is dropped, not
// kept for a later one.
void announcePermission(int requestCode, bool granted)
{
    traceFromJni("RuntimePermissionJNI::nativeNotifyGranted");
    if (const auto& permissionCall = RuntimePermissionManager::getInstance()->permissionCall) {
        traceFromJni("RuntimePermissionJNI::nativeNotifyGranted calls permissionCall");
        permissionCall(requestCode, granted);
    }
}

} // namespace

extern "C" {

// The function's name spells out the Java package, class and method, so this one serves nativeInit
// of com.common.android.analyticscenter.AnalyticsCenterJni. Renaming on one side alone breaks the
// link.
void Java_com_common_android_analyticscenter_AnalyticsCenterJni_nativeInit(JNIEnv* env, jobject component)
{
    // Java may call this again with a new component; the bridge then releases the references to
    // the old one first.
    AnalyticsJNI::getInstance()->init(env, component);
}

void Java_com_common_android_system_SystemFunction_nativeInit(JNIEnv* env, jobject component)
{
    SystemFunctionJNI::getInstance()->init(env, component);
}

void Java_com_common_android_system_SystemFunction_nativeDestroy(JNIEnv* env, jobject)
{
    SystemFunctionJNI::getInstance()->destroy(env);
}

void Java_com_common_android_jni_STSystemFunction_nativeInit(JNIEnv* env, jobject component)
{
    traceFromJni(__func__);
    traceFromJni("bool SystemFunctionManager::init(JNIEnv*, jobject)");
    SystemFunctionManager::getInstance()->init(env, component);
}

void Java_com_common_android_jni_STSystemFunction_nativeDestroy(JNIEnv* env, jobject)
{
    SystemFunctionManager::getInstance()->destroy(env);
}

void Java_com_common_android_moregame_MoreGamesJni_nativeInit(JNIEnv* env, jobject component)
{
    MoreGamesJNI::getInstance()->init(env, component);
}

void Java_com_common_android_moregame_MoreGamesJni_nativeMoreGamesIconDownloaded(JNIEnv*, jobject)
{
    // Only the work is posted. The environment and the component reference are valid just for this
    // call and its thread, so neither may be carried over to the main thread.
    engine::postToMainThread(announcePictures);
}

void Java_com_common_android_newsblast_NewsBlast_nativeInit(JNIEnv* env, jobject component)
{
    NewBlastJNI::getInstance()->init(env, component);
}

void Java_com_common_android_newsblast_NewsBlast_nativeDestroy(JNIEnv* env, jobject)
{
    NewBlastJNI::getInstance()->destroy(env);
}

void Java_com_common_android_permission_PermissionJNI_nativeInit(JNIEnv* env, jobject component)
{
    traceFromJni(__func__);
    traceFromJni("RuntimePermissionJNI::init");
    RuntimePermissionJNI::getInstance()->init(env, component);
}

void Java_com_common_android_permission_PermissionJNI_nativeNotifyGranted(JNIEnv*, jobject, jint requestCode,
                                                                          jboolean granted)
{
    traceFromJni(__func__);
    // Captures by value, since the lambda runs after this call has returned. The comparison turns
    // the byte-sized jboolean into a bool, with any nonzero value counting as granted.
    engine::postToMainThread([=] { announcePermission(requestCode, granted != JNI_FALSE); });
}

} // extern "C"

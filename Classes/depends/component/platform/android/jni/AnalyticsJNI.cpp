/*
 * Lists the Java methods behind the analytics bridge and hands them to JavaBridge. Java overloads
 * sendEvent, while the bridge finds a row by a single name, so two of the overloads carry an
 * alias.
 */
#include "depends/component/platform/android/jni/AnalyticsJNI.h"

namespace game {
namespace {

std::vector<JavaMethod> methods()
{
    // The row for sendCountedEvent has no lookup failure text, so a Java class without that method
    // still gets the rows after it looked up.
    return {
        {"sendEvent", "(Ljava/lang/String;Ljava/lang/String;)V",
         "JNI get Java method sendEvent(String, String) Failed!"},
        {.name = "sendEvent",
         .signature = "(Ljava/lang/String;Ljava/util/HashMap;)V",
         .lookupFailure = "JNI get Java method sendEvent(String, HashMap) Failed!",
         .alias = "sendMapEvent"},
        {.name = "sendEvent",
         .signature = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;J)V",
         .alias = "sendCountedEvent"},
        {"sendScreenEvent", "(Ljava/lang/String;)V", "JNI get Java method sendScreenEvent Failed!"},
        {"setDebugMode", "(Z)V", "JNI get Java method setDubugMode Failed!"},
        {"endSession", "()V", "JNI get Java method endSession Failed!"},
        {"getDebugMode", "()Z", "JNI get Java method getDebugMode Failed!"},
    };
}

} // namespace

// capturesMachine has init pass the virtual machine on to JNIHelper, which needs one before it can
// give out an environment.
AnalyticsJNI::AnalyticsJNI()
    : JavaBridge({
          .classFailure = "initial JNI Analytics class Failed!",
          .objectFailure = "Cache JNI Analytics jobject Java Failed!",
          .capturesMachine = true,
          .methods = methods(),
      })
{}

} // namespace game

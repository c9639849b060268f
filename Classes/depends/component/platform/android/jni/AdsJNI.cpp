/*
 * Builds the table of Java methods for an advertising bridge according to its format. Four
 * operations are common to all; show returns a boolean only for the full-screen format, and the
 * remaining rows depend on the format.
 */
#include "depends/component/platform/android/jni/AdsJNI.h"

namespace game {

WireTable AdsJNI::wireTable(const std::string& kind, Format format)
{
    std::vector<JavaMethod> methods = {
        {"preload", "()V"},
        {"setAutoShow", "(Z)V"},
        {"show", format == Format::FullScreen ? "()Z" : "()V"},
        {"isAutoShow", "()Z"},
    };
    if (format == Format::FullScreen)
        methods.push_back({"isPreloaded", "()Z"});
    else
        methods.insert(methods.end(), {{"setVisible", "(Z)V"}, {"remove", "()V"}});
    methods.push_back({"setDebugMode", "(Z)V"});
    if (format == Format::Banner)
        methods.push_back({"setLayout", "(I)V"});

    // With this text a missing method ends the lookup at its row, so the table may list only what
    // the Java class has.
    for (JavaMethod& method : methods)
        method.lookupFailure = "JNI get Java method " + method.name + " Failed!";
    return {
        .classFailure = "initial JNI " + kind + " class Failed!",
        .objectFailure = "Cache JNI jobject Java Failed!",
        .capturesMachine = true,
        .methods = methods,
    };
}

} // namespace game

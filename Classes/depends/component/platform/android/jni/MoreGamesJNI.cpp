/*
 * Lists the Java methods behind MoreGamesJNI and reads the picture paths they return. The
 * constructor hands the table to JavaBridge, and later calls find their row by its name.
 */
#include "depends/component/platform/android/jni/MoreGamesJNI.h"

namespace game {
namespace {

/// A call that cannot reach Java logs the same as a failed lookup, unless it has a text of its own.
JavaMethod pathGetter(const std::string& name, const char* callFailure = nullptr)
{
    // For getButtonImagePath both failure texts become "get Method getButtonImagePath Failed!";
    // getFirstAppIconPath passes a text of its own for the call.
    const std::string lookupFailure = "get Method " + name + " Failed!";
    return {.name = name,
            .signature = "()Ljava/lang/String;",
            .lookupFailure = lookupFailure,
            .callFailure = callFailure ? callFailure : lookupFailure,
            .nullFailure = "Method " + name + " return NULL!"};
}

std::vector<JavaMethod> methods()
{
    // The names must match those passed to call() and ask() in the header. The return type matters
    // too: getIconsPath has to return a list for ask<StringList>() to accept the answer.
    return {
        {"init", "()V", "get Method init Failed!", "MoreGamesJNI::init failed!"},
        {"refreshIcons", "()V", "get Method refreshIcons Failed!", "MoreGamesJNI::refresh() failed!"},
        {"show", "(ILjava/util/HashMap;)V", "get Method show Failed!", "MoreGamesJNI::show() failed!"},
        {"getIconsPath", "()Ljava/util/ArrayList;", "get Method getLocalPath Failed!",
         "MoreGamesJNI::getIconsPath() failed!"},
        pathGetter("getButtonImagePath"),
        pathGetter("getDefaultAppIconPath"),
        pathGetter("getFirstAppIconPath", "get getFirstAppIconPath Failed!"),
        pathGetter("getSmallButtonImagePath"),
    };
}

} // namespace

MoreGamesJNI::MoreGamesJNI()
    : JavaBridge({
          .classFailure = "get MoreGames class Failed!",
          .objectFailure = "Cache Java Obj Failed!",
          .methods = methods(),
      })
{}

std::string MoreGamesJNI::askForPath(std::string_view operation)
{
    // A failed call, a null and an empty Java string all arrive here as an empty path, which is
    // not traced.
    auto path = ask<std::string>(operation);
    if (!path.empty())
        traceFromJni("----+++---" + path);
    return path;
}

} // namespace game

#include "depends/component/platform/android/jni/MoreGamesJNI.h"

namespace game {
namespace {

std::vector<JavaMethod> methods()
{
    return {
        {"init", "()V", "get Method init Failed!", "MoreGamesJNI::init failed!"},
        {"refreshIcons", "()V", "get Method refreshIcons Failed!", "MoreGamesJNI::refresh() failed!"},
        {"show", "(ILjava/util/HashMap;)V", "get Method show Failed!", "MoreGamesJNI::show() failed!"},
        {"getIconsPath", "()Ljava/util/ArrayList;", "get Method getLocalPath Failed!",
         "MoreGamesJNI::getIconsPath() failed!"},
        {.name = "getButtonImagePath",
         .signature = "()Ljava/lang/String;",
         .lookupFailure = "get Method getButtonImagePath Failed!",
         .callFailure = "get Method getButtonImagePath Failed!",
         .nullFailure = "Method getButtonImagePath return NULL!"},
        {.name = "getDefaultAppIconPath",
         .signature = "()Ljava/lang/String;",
         .lookupFailure = "get Method getDefaultAppIconPath Failed!",
         .callFailure = "get Method getDefaultAppIconPath Failed!",
         .nullFailure = "Method getDefaultAppIconPath return NULL!"},
        {.name = "getFirstAppIconPath",
         .signature = "()Ljava/lang/String;",
         .lookupFailure = "get Method getFirstAppIconPath Failed!",
         .callFailure = "get getFirstAppIconPath Failed!",
         .nullFailure = "Method getFirstAppIconPath return NULL!"},
        {.name = "getSmallButtonImagePath",
         .signature = "()Ljava/lang/String;",
         .lookupFailure = "get Method getSmallButtonImagePath Failed!",
         .callFailure = "get Method getSmallButtonImagePath Failed!",
         .nullFailure = "Method getSmallButtonImagePath return NULL!"},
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
    auto path = ask<std::string>(operation);
    if (!path.empty())
        traceFromJni("----+++---" + path);
    return path;
}

} // namespace game

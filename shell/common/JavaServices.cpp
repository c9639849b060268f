#include "shell/common/JavaServices.h"

#include "engine/core/Log.h"
#include "engine/core/Tasks.h"
#include "shell/common/Folders.h"

#include <stdexcept>

namespace shell {
namespace {

using namespace engine;

template <LogLevel level>
void logForJava(JNIEnv* env, jclass /*shell*/, jstring text)
{
    writeLog(level, "java", game::JavaCall(env).toText(text));
}

void openLinkForJava(JNIEnv* env, jclass /*shell*/, jstring address)
{
    postToMainThread([link = game::JavaCall(env).toText(address)] { host().openLink(link); });
}

void offer(JNIEnv* env, std::string name, void (*function)(JNIEnv*, jclass, jstring))
{
    const game::JavaCall visit(env);
    std::string signature = "(Ljava/lang/String;)V";
    const JNINativeMethod native{name.data(), signature.data(), reinterpret_cast<void*>(function)};
    if (jclass shell = env->FindClass("mealcraft/desktop/Shell"))
        env->RegisterNatives(shell, &native, 1);
}

} // namespace

JavaServices::JavaServices(const Host& host, Options options)
{
    try {
        machine.emplace(getProgramFolder() + "/mealcraft.jar", "mealcraft/desktop/Desktop");
    } catch (const std::runtime_error& error) {
        logError("Photos cannot be saved or e-mailed: %s", error.what());
        return;
    }
    offer(getEnvironment(), "logDebug", logForJava<LogLevel::Debug>);
    offer(getEnvironment(), "logError", logForJava<LogLevel::Error>);
    offer(getEnvironment(), "openLink", openLinkForJava);
    machine->call("start", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;ZZ)V",
                  {getProgramFolder() + "/libmealcraft.so", host.getPackageFolder(), host.getWritableFolder(),
                   options.usesUserPictures, options.onlyLogsMail});
}

void JavaServices::settle()
{
    if (machine)
        machine->call("settle", "()V");
}

} // namespace shell

#include "tests/support/ScriptedJavaTest.h"

#include "depends/component/platform/android/jni/AdsJNI.h"
#include "depends/component/platform/android/jni/AnalyticsJNI.h"
#include "depends/component/platform/android/jni/MoreGamesJNI.h"
#include "depends/component/platform/android/jni/NewBlastJNI.h"
#include "depends/component/platform/android/jni/RuntimePermissionJNI.h"
#include "depends/component/platform/android/jni/SystemFunctionManager.h"

namespace game {

using shell::getProgramFolder;

ScriptedJavaTest::ScriptedJavaTest()
    : java(getProgramFolder() + "/tests/scripted.jar:" + getProgramFolder() + "/mealcraft.jar", "scripted/Script",
           {"-Xcheck:jni"})
{
    java.call("load", "(Ljava/lang/String;)V", {getProgramFolder() + "/libmealcraft.so"});
    const std::tuple<JavaBridge*, const char*, const char*> cast[] = {
        {BannerAdsJNI::getInstance(), "Inline", "banner"},
        {NativeBannerAdsJNI::getInstance(), "Inline", "native"},
        {RectAdsJNI::getInstance(), "Inline", "rect"},
        {InterstitialAdsJNI::getInstance(), "FullScreen", "interstitial"},
        {CrosspromoAdsJNI::getInstance(), "FullScreen", "crosspromo"},
        {RewardedAdsJNI::getInstance(), "FullScreen", "rewarded"},
        {AnalyticsJNI::getInstance(), "Analytics", "analytics"},
        {SystemFunctionJNI::getInstance(), "WholeSystem", "system"},
        {SystemFunctionManager::getInstance(), "WholeSystem", "second"},
        {MoreGamesJNI::getInstance(), "MoreGames", "games"},
        {NewBlastJNI::getInstance(), "News", "news"},
        {RuntimePermissionJNI::getInstance(), "Permissions", "permissions"},
    };
    for (const auto& [bridge, type, name] : cast)
        EXPECT_TRUE(enrol(bridge, type, name)) << name;
}

ScriptedJavaTest::~ScriptedJavaTest()
{
    EXPECT_FALSE(java.getEnvironment()->ExceptionCheck());
    EXPECT_EQ(std::get<int>(java.call("countSurvivors", "()I")), 0) << "references were left behind";
    EXPECT_THAT(logLines(), Not(Contains(HasSubstr("WARNING"))));
}

bool ScriptedJavaTest::enrol(JavaBridge* bridge, const std::string& type, const std::string& name)
{
    JNIEnv* env = java.getEnvironment();
    JavaCall visit(env);
    jclass script = env->FindClass("scripted/Script");
    jmethodID make =
        env->GetStaticMethodID(script, "makeComponent", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/Object;");
    jobject component = env->CallStaticObjectMethod(script, make, visit.toJava(type), visit.toJava(name));
    const bool registered = !env->ExceptionCheck() && bridge->init(env, component);
    EXPECT_FALSE(env->ExceptionCheck());
    return registered;
}

void ScriptedJavaTest::answer(const std::string& method, const std::string& result)
{
    java.call("answer", "(Ljava/lang/String;Ljava/lang/String;)V", {method, result});
}

StringList ScriptedJavaTest::takeCalls()
{
    return std::get<StringList>(java.call("takeCalls", "()Ljava/util/ArrayList;"));
}

void ScriptedJavaTest::fire(const std::string& className, const std::string& native, const std::string& text)
{
    const int failures = timesLogged("Java threw");
    java.call("fire", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", {className, native, text});
    EXPECT_EQ(timesLogged("Java threw"), failures) << logLines().back();
}

void ScriptedJavaTest::crossPromotion(const std::string& event)
{
    fire("ads.jni.CrosspromoAdsJni", "nativeOnCrosspromo" + event);
    frame();
}

} // namespace game

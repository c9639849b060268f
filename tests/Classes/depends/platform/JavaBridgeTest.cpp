/*
 * Follows calls from the C++ facades over JNI to scripted Java components and back. Each call is
 * recorded as component, method and arguments, takeCalls returns and empties that record, and
 * answer sets what a method gives back. The tests also take the Java side away, in part or whole,
 * and expect documented defaults and log lines in place of results. Registration comes first: a
 * facade can use just those methods that its bridge found when it was enrolled.
 */
#include "depends/component/platform/android/AdsManager.h"
#include "depends/component/platform/android/Analytics.h"
#include "depends/component/platform/android/RuntimePermissionManager.h"
#include "depends/component/platform/android/STSystemFunction.h"
#include "depends/component/platform/android/ZBQInternalLibManager.h"
#include "depends/component/platform/android/ZBQMoreGameManager.h"
#include "depends/files/FileUtility.h"
#include "depends/files/ZBQFileUtility.h"
#include "tests/support/ScriptedJavaTest.h"

#include <thread>

namespace game {
namespace {

class JavaBridgeTest : public ScriptedJavaTest {
protected:
    Analytics& analytics = *Analytics::getInstance();
    ZBQInternalLibManager& system = *ZBQInternalLibManager::getInstance();
    ZBQMoreGameManager& games = *ZBQMoreGameManager::getInstance();
    // A separate object, yet it works through the shared SystemFunctionManager bridge, so
    // enrolling or destroying that bridge changes what this one does.
    STSystemFunction second;
};

// The defaults expected when the bridge cannot answer. Tablet and network default to true while an
// unscripted Java method gives false, so the two cases can be told apart.
void expectDefaults(SystemFacade& facade)
{
    EXPECT_TRUE(facade.isTablet());
    EXPECT_TRUE(facade.checkNetworkAvailable());
    EXPECT_EQ(facade.densityScale(), 0);
    EXPECT_EQ(facade.getSDCardPath(), "");
    EXPECT_EQ(facade.listAssetFiles("ui"), 0);
}

// A plain TEST without the scripted fixture, so no Java machine is set up and the bridges stay
// empty.
TEST(EmptyBridgeTest, WithoutAMachineEveryCallGivesItsDefault)
{
    // Has to exist before the first call, since the log lines are compared at the end.
    const shell::LogRecorder log;
    STSystemFunction second;
    expectDefaults(second);
    expectDefaults(*ZBQInternalLibManager::getInstance());
    Analytics::getInstance()->sendScreenEvent("home");
    EXPECT_THAT(ZBQMoreGameManager::getInstance()->getIconsPath(), IsEmpty());
    // The kinds differ without a machine: the crosspromo reports failure, the banner success.
    EXPECT_FALSE(adsManager().showAds(kTypeCrosspromoAds));
    EXPECT_TRUE(adsManager().showAds(kTypeBannerAds));
    EXPECT_THAT(log.getLines(), testing::IsSupersetOf({"SystemFunctionJNI::isTabletAvailable() failed!",
                                                       "SystemFunctionManager::listAssetFiles() failed!",
                                                       "MoreGamesJNI::getIconsPath() failed!"}));
}

TEST_F(JavaBridgeTest, AnalyticsCarriesEveryKindOfArgument)
{
    analytics.sendEvent("bite", "apple");
    // The explicit length keeps the zero byte inside the key, and the Java side receives it cut
    // off there. The entries arrive in key order, so bread comes before cut although it is listed
    // second.
    analytics.sendEvent("meal", StringMap{{std::string("cut\0off", 7), "süß"}, {"bread", "rye"}});
    analytics.sendEvent("fast", StringMap{});
    // The value does not fit into 32 bits and must arrive unshortened.
    analytics.sendEvent("a", "b", "c", -5'000'000'000);
    analytics.sendScreenEvent("home");
    analytics.setDebugMode(true);
    analytics.endSession();
    answer("analytics.getDebugMode", "true");
    EXPECT_TRUE(analytics.getDebugMode());
    EXPECT_THAT(takeCalls(),
                ElementsAre("analytics.sendEvent(bite, apple)", "analytics.sendEvent(meal, {bread=rye, cut=süß})",
                            "analytics.sendEvent(fast, {})", "analytics.sendEvent(a, b, c, -5000000000)",
                            "analytics.sendScreenEvent(home)", "analytics.setDebugMode(true)", "analytics.endSession()",
                            "analytics.getDebugMode()"));
}

TEST_F(JavaBridgeTest, BothSystemFacadesAskTheirOwnComponent)
{
    const std::pair<SystemFacade*, std::string> facades[] = {{&system, "system"}, {&second, "second"}};
    for (const auto& [facade, name] : facades) {
        facade->sendEmail("Hi", "there");
        facade->sendEmailAndFilePic("Hi", "there", "/a.png");
        facade->popAlertDialog("Oh");
        EXPECT_THAT(takeCalls(),
                    ElementsAre(name + ".sendMailByIntent(Hi, there)", name + ".sendEmailAndFilePic(Hi, there, /a.png)",
                                name + ".popAlertDialog(Oh)"));
        answer(name + ".densityScale", "2.5");
        answer(name + ".listAssetFiles", "12");
        answer(name + ".getSdCardPath", "/" + name);
        EXPECT_EQ(facade->densityScale(), 2.5);
        EXPECT_EQ(facade->listAssetFiles("ui"), 12);
        EXPECT_EQ(facade->getSDCardPath(), "/" + name);
        // False comes from Java here, as no answer is scripted; the default for a missing bridge
        // would be true.
        EXPECT_FALSE(facade->isTablet());
        EXPECT_FALSE(facade->checkNetworkAvailable());
        // The two components name the tablet query differently, and each facade has to use its own
        // name.
        EXPECT_THAT(takeCalls(), Contains(name == "system" ? "system.isTablet()" : "second.isTabletAvailable()"));
    }
}

// Both components answer the same questions with different values, so a utility that asks the
// wrong facade gives a wrong result.
TEST_F(JavaBridgeTest, EachFileUtilityAsksItsOwnFacade)
{
    answer("system.getSdCardPath", "/one");
    answer("second.getSdCardPath", "/two");
    answer("system.listAssetFiles", "1");
    answer("second.listAssetFiles", "2");
    EXPECT_EQ(ZBQFileUtility::getStoragePath(), "/one");
    EXPECT_EQ(FileUtility::getStoragePath(), "/two");
    EXPECT_EQ(ZBQFileUtility::getImgFileCount("ui"), 1);
    EXPECT_EQ(FileUtility::getImgFileCount("ui"), 2);
}

TEST_F(JavaBridgeTest, TheRemainingOperationsReachTheirMethods)
{
    // Named and kept for the whole test because show takes a pointer to it and the operations run
    // later, in the loop.
    const StringMap parameters{{"from", "home"}};
    // Pairs an operation with the exact calls it may cause. Some names differ between the two
    // sides: rateUs and rating of the second facade reach the same Java method, and refresh
    // becomes init or refreshIcons depending on the object. An empty list means that nothing may
    // reach Java, as with makeToast on the second facade.
    const std::pair<std::function<void()>, StringList> cases[] = {
        {[&] { system.makeToast("Hi"); }, {"system.makeToast(Hi)"}},
        {[&] { system.rateUs(); }, {"system.rateUs()"}},
        {[&] { system.endSession(); }, {"system.endSession()"}},
        {[&] { system.doNewsBlast(); }, {"news.doNewsBlast_always()"}},
        {[&] { second.makeToast("Hi"); }, {}},
        {[&] { SystemFunctionManager::getInstance()->makeToast("Hi"); }, {"second.makeToast(Hi)"}},
        {[&] { second.rateUs(); }, {"second.rating()"}},
        {[&] { second.rating(); }, {"second.rating()"}},
        {[&] { second.showMoreGame(); }, {"second.showMoreGame()"}},
        {[&] { second.contactUs(); }, {"second.contactUs()"}},
        {[&] { second.go2MarketDetail("x"); }, {"second.go2MarketDetail(x)"}},
        {[&] { second.showNewsBlast({}); }, {"second.newsBlast()"}},
        {[&] { SystemFunctionManager::getInstance()->sendEmailAndAssetPic("a", "b", "c"); },
         {"second.sendEmailAndAssetPic(a, b, c)"}},
        {[&] { games.refresh(); }, {"games.init()"}},
        {[&] { MoreGamesJNI::getInstance()->refresh(); }, {"games.refreshIcons()"}},
        {[&] { games.show(); }, {"games.show(2, {})"}},
        {[&] { games.show(MoreGameAnimationType{1}, &parameters); }, {"games.show(1, {from=home})"}},
        {[&] { games.getDefaultAppIconPath(); }, {"games.getDefaultAppIconPath()"}},
        {[&] { RuntimePermissionManager::getInstance()->requestRuntimePermissions(3, -1); },
         {"permissions.requestRuntimePermissions(3, -1)"}},
        {[&] { ZBQNativeAds::getInstance()->setLayout(NativeAdsLayoutType{4}); }, {"native.setLayout(4)"}},
        {[&] { adsManager().setLayoutBanner(LAYOUT_TYPE{5}); }, {"banner.setLayout(5)"}},
        {[&] { RectAds::getInstance()->isAutoShow(); }, {"rect.isAutoShow()"}},
        {[&] { RewardedAds::getInstance()->isPreloaded(); }, {"rewarded.isPreloaded()"}},
    };
    for (const auto& [operation, calls] : cases) {
        operation();
        // Taking the calls also empties the record, so each operation is judged by itself.
        EXPECT_EQ(takeCalls(), calls);
    }
}

TEST_F(JavaBridgeTest, TextOutsideAsciiSurvivesBothWays)
{
    const std::string text = "é午🥪";
    // Java counts UTF-16 units: one for each of the first two characters and two for the last,
    // which needs a surrogate pair.
    EXPECT_EQ(std::get<int>(java.call("measure", "(Ljava/lang/String;)I", {text})), 4);
    answer("system.getSdCardPath", text);
    EXPECT_EQ(system.getSDCardPath(), text);
    // The byte 0xFF is not valid UTF-8. It is replaced by U+FFFD, and the text around it survives.
    system.makeToast("bad \xff byte");
    EXPECT_EQ(takeCalls().back(), "system.makeToast(bad \uFFFD byte)");
}

TEST_F(JavaBridgeTest, NullIsEmptyAndAListEndsAtItsFirstNull)
{
    // With no scripted answer the method returns null, which becomes an empty text and a log line.
    EXPECT_EQ(games.getButtonImagePath(), "");
    EXPECT_EQ(timesLogged("Method getButtonImagePath return NULL!"), 1);
    EXPECT_THAT(games.getIconsPath(), IsEmpty());
    // The third element is null, so reading stops there and c is lost.
    answer("games.getIconsPath", "a,b,null,c");
    EXPECT_THAT(games.getIconsPath(), ElementsAre("a", "b"));
}

TEST_F(JavaBridgeTest, AMethodThatThrowsGivesTheDefault)
{
    for (const std::string method :
         {"isTablet", "checkNetworkAvailable", "densityScale", "getSdCardPath", "listAssetFiles", "makeToast"})
        answer("system." + method, "throw");
    // Makes five of the six throwing calls, and makeToast adds the sixth. An exception left
    // pending would disturb the JNI calls after it, so each has to be cleared for the six log
    // lines to appear.
    expectDefaults(system);
    system.makeToast("Hi");
    EXPECT_EQ(timesLogged("IllegalStateException: as scripted"), 6);
}

TEST_F(JavaBridgeTest, AMissingMethodEndsTheRegistrationThere)
{
    // Methods are looked up in sequence and the search ends at the first one missing. makeToast
    // was found before that point and keeps working, while the later ones fall back to their
    // defaults.
    EXPECT_FALSE(enrol(SystemFunctionJNI::getInstance(), "PartialSystem", "partial"));
    EXPECT_EQ(timesLogged("get MethodRefreshDCIM id Failed!"), 1);
    system.makeToast("Hi");
    system.refreshDCIM("/a.jpg");
    expectDefaults(system);
    EXPECT_THAT(takeCalls(), ElementsAre("partial.makeToast(Hi)"));

    // Enrolling again replaces the partial component with one that has no such system methods, so
    // even the alert has no method to call.
    EXPECT_FALSE(enrol(SystemFunctionJNI::getInstance(), "News", "wrong"));
    system.popAlertDialog("Oh");
    EXPECT_EQ(timesLogged("pop error!MethodPopAlertDialog is null"), 1);
}

TEST_F(JavaBridgeTest, TheSecondSystemBridgeNeedsEveryMethodButAnalyticsCanSpareOne)
{
    // One missing method disables this bridge as a whole, unlike the first system bridge, which
    // keeps those it had found.
    EXPECT_FALSE(enrol(SystemFunctionManager::getInstance(), "PartialSystem", "partial"));
    EXPECT_EQ(timesLogged("get Method ShowMoreGame id Failed!"), 1);
    second.popAlertDialog("Oh");
    EXPECT_EQ(timesLogged("SystemFunctionManager::popAlertDialog() failed!"), 1);

    // Enrolment succeeds although the sendEvent with four arguments is absent. That call is
    // dropped, and endSession still goes through.
    EXPECT_TRUE(enrol(AnalyticsJNI::getInstance(), "PlainAnalytics", "plain"));
    analytics.sendEvent("a", "b", "c", 1);
    analytics.endSession();
    EXPECT_THAT(takeCalls(), ElementsAre("plain.endSession()"));
}

TEST_F(JavaBridgeTest, ADestroyedBridgeIsEmptyAgain)
{
    // No frame runs before the checks, so destruction has to take effect at once and not through
    // the main thread's queue.
    for (const char* component : {"system.SystemFunction", "jni.STSystemFunction", "newsblast.NewsBlast"})
        fire(component, "nativeDestroy");
    expectDefaults(system);
    expectDefaults(second);
    system.doNewsBlast();
    EXPECT_THAT(takeCalls(), IsEmpty());
    EXPECT_EQ(timesLogged("NewBlastJNI::doNewsBlast() failed!"), 1);
}

TEST_F(JavaBridgeTest, AnyThreadMayCall)
{
    // A thread started in C++ is unknown to the Java machine and must be attached before it can
    // make a JNI call. Joining it first ensures that the call is recorded before it is read.
    std::thread([&] { analytics.sendScreenEvent("elsewhere"); }).join();
    EXPECT_THAT(takeCalls(), ElementsAre("analytics.sendScreenEvent(elsewhere)"));
}

TEST_F(JavaBridgeTest, APermissionIsAnsweredOnTheMainThread)
{
    // No callback is set yet, so this answer has to be dropped without a call and must not be kept
    // for later: the list at the end holds one entry, not two.
    fire("permission.PermissionJNI", "nativeNotifyGranted");
    frame();

    std::vector<std::pair<int, bool>> answers;
    RuntimePermissionManager::getInstance()->permissionCall = [&](int code, bool granted) {
        answers.emplace_back(code, granted);
    };
    fire("permission.PermissionJNI", "nativeNotifyGranted");
    EXPECT_THAT(answers, IsEmpty());
    frame();
    EXPECT_THAT(answers, ElementsAre(std::pair(7, true)));
}

} // namespace
} // namespace game

#include "shell/common/JavaServices.h"
#include "depends/component/platform/android/AdsManager.h"
#include "depends/component/platform/android/RuntimePermissionManager.h"
#include "depends/component/platform/android/STSystemFunction.h"
#include "depends/component/platform/android/ZBQInternalLibManager.h"
#include "depends/component/platform/android/ZBQMoreGameManager.h"
#include "tests/support/StageTest.h"
#include "tests/support/Workbench.h"

#include <clocale>
#include <filesystem>

namespace shell {
namespace {

using namespace engine;
using namespace game;

class JavaServicesTest : public StageTest {
protected:
    /// Puts a stand-in for the e-mail program on the path, which writes down its arguments.
    void replaceMailProgram()
    {
        const std::filesystem::path program =
            home.write("bin/xdg-email", "#!/bin/sh\ncd \"${0%/*}\"; printf '[%s]' \"$@\" >part; mv part ../mail\n");
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        setenv("PATH", (program.parent_path().string() + ":/usr/bin:/bin").c_str(), true);
    }

    void addPromotion(const std::string& name) const
    {
        std::filesystem::create_directories(data + "/promo/icons");
        ASSERT_TRUE(Image(4, 4).save(data + "/promo/" + name));
    }

    const std::string data = device.getWritableFolder();
    ZBQInternalLibManager& system = *ZBQInternalLibManager::getInstance();
    Workbench home;
};

TEST_F(JavaServicesTest, AllTwelveRegisterAndAnswerBeforeTheNextFrame)
{
    ASSERT_TRUE(device.startJavaServices());
    int failures = 0;
    int grants = 0;
    adsManager().adsLoadFailedCall = [&](const std::string&, ADS_TYPE) { ++failures; };
    ZBQNativeAds::getInstance()->loadFailedCall = [&](const std::string&) { ++failures; };
    RuntimePermissionManager::getInstance()->permissionCall = [&](int, bool granted) { grants += granted; };

    for (int round = 1; round <= 50; ++round) {
        adsManager().preloadAllAds();
        ZBQNativeAds::getInstance()->preload();
        EXPECT_FALSE(adsManager().showAds(kTypeCrosspromoAds));
        RuntimePermissionManager::getInstance()->requestRuntimePermissions(1, 1);
        frame();
        ASSERT_EQ(failures, 7 * round);
        ASSERT_EQ(grants, round);
    }
    system.doNewsBlast();
    EXPECT_EQ(system.getSDCardPath(), data + "/Pictures");
    EXPECT_GT(STSystemFunction().listAssetFiles("moregames"), 1);
    EXPECT_THAT(logLines(), Not(Contains(testing::ContainsRegex("[Ff]ailed|threw"))));
}

TEST_F(JavaServicesTest, PromotionComesFromTheDataFolder)
{
    device.startJavaServices();
    auto& games = *ZBQMoreGameManager::getInstance();
    EXPECT_EQ(games.getButtonImagePath() + games.getSmallButtonImagePath() + games.getFirstAppIconPath(), "");

    for (const char* name : {"button.png", "icons/b.png", "icons/a.png", "icons/notes.txt", "index.html"})
        addPromotion(name);
    bool announced = false;
    games.imagesDownloadedCall = [&] { announced = true; };
    games.refresh();
    games.show();
    frame();
    EXPECT_TRUE(announced);
    EXPECT_EQ(games.getButtonImagePath(), data + "/promo/button.png");
    EXPECT_THAT(games.getIconsPath(), ElementsAre(data + "/promo/icons/a.png", data + "/promo/icons/b.png"));
    EXPECT_THAT(device.getOpenedLinks(), ElementsAre("file://" + data + "/promo/index.html"));
}

TEST_F(JavaServicesTest, MailGoesToTheProgramAsPlainArguments)
{
    replaceMailProgram();
    setenv("LC_ALL", "C", true);
    const JavaServices services(device, {});
    system.sendEmailAndFilePic("$(touch x); 'süß'", "--bcc a\n🥪", "/a b.png");
    for (int tries = 0; tries < 3000 && home.read("mail").empty(); ++tries)
        usleep(10'000);
    EXPECT_EQ(home.read("mail"), "[--utf8][--subject][$(touch x); 'süß'][--body][--bcc a\n🥪][--attach][/a b.png]");
}

TEST_F(JavaServicesTest, TheUsersPicturesFolderIsFoundInAnyLocaleWhichStaysAsItWas)
{
    const std::filesystem::path listing = home.write(".config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/图片\"\n");
    const std::string folder = listing.parent_path().parent_path();
    setenv("HOME", folder.c_str(), true);
    setenv("LC_ALL", "POSIX", true);
    unsetenv("XDG_CONFIG_HOME");
    const JavaServices services(device, {.usesUserPictures = true});
    EXPECT_EQ(system.getSDCardPath(), folder + "/图片");
    EXPECT_TRUE(std::filesystem::is_directory(folder + "/图片"));
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
    EXPECT_STREQ(std::getenv("LC_ALL"), "POSIX");
}

TEST_F(JavaServicesTest, OptionsMeantForOtherJavaProgramsDoNotEndTheGame)
{
    setenv("JAVA_TOOL_OPTIONS", "-XX:+UseG1GC", true);
    setenv("_JAVA_OPTIONS", "-Xms512m", true);
    EXPECT_TRUE(device.startJavaServices());
    EXPECT_STREQ(std::getenv("_JAVA_OPTIONS"), "-Xms512m");
}

TEST(WithoutJavaTest, TheGameSaysSoAndPlaysOn)
{
    const Workbench bench;
    bench.write("start.play", "see \"ui/home/play_btn.png\"\nlog \"loadAd\"\ngone \"plumo/loading_1136x768.jpg\"\n");
    const std::pair<const char*, const char*> cases[] = {
        {"MEALCRAFT_JVM=/nowhere autoplay start.play", "no Java virtual machine at /nowhere"},
        {R"(cp "$PROGRAMS/autoplay" "$PROGRAMS/libmealcraft.so" . && ./autoplay --package "$PROGRAMS/package" start.play)",
         "no usable Java classes"},
    };
    for (const auto& [commandLine, complaint] : cases) {
        const auto outcome = bench.run(commandLine);
        EXPECT_EQ(outcome.exitCode, 0) << commandLine;
        EXPECT_THAT(outcome.errorLines, Contains(HasSubstr(complaint)));
    }
}

} // namespace
} // namespace shell

/*
 * Builds the title screen and leads from it to the food choice. Most of it is a chain of timed
 * actions: the box falls, jumps and opens, and only the end of that chain adds the logo, the play
 * button and the privacy button. A tap on the play button then replaces the scene. Music and voice
 * wait until the scene has fully entered, and a static flag limits the opening ad to the first
 * visit.
 */
#include "scene/home/HomeScene.h"

#include "depends/actions/ActionHelper.h"
#include "depends/adsloading/AdsLoadingScene.h"
#include "depends/audio/CMAudioUtil.h"
#include "depends/component/platform/android/Analytics.h"
#include "depends/component/platform/android/ZBQMoreGameButton.h"
#include "depends/layout/CMVisibleRect.h"
#include "depends/scenes/SceneManager.h"
#include "engine/host/Application.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "scene/DialogLayer.h"
#include "scene/Navigation.h"
#include "scene/home/ChooseFoodScene.h"

#include <cctype>
#include <utility>

namespace game {
namespace {

constexpr int playTag = 8;
constexpr int privacyTag = 12;

std::string toFileUrl(const std::string& fullPath)
{
    std::string address = "file://";
    // The unsigned type matters: isalnum is undefined for negative values, and a signed byte above
    // 127 would print as more than two hex digits.
    for (const unsigned char letter : fullPath) {
        const bool plain = std::isalnum(letter) || letter == '/' || letter == '.' || letter == '-' || letter == '_';
        address += formatted(plain ? "%c" : "%%%02X", letter);
    }
    return address;
}

/// The stored setting, or else the page that ships in the package.
void openPrivacyPolicy()
{
    constexpr const char* page = "privacy.html";
    // An empty setting counts as none, and the packaged page is tried next.
    if (const std::string address = settings().getText("privacyPolicyUrl", ""); !address.empty())
        Application::openLink(address);
    else if (files::exists(page))
        Application::openLink(toFileUrl(files::find(page)));
    else
        reportBrokenFile(page, "no such file");
}

} // namespace

bool HomeScene::init()
{
    if (!CFLayer::init())
        return false;
    setBackground("ui/home/bg.png");
    letGirlWalkIn();
    placeDesk();
    dropBox();
    addMoreGamesButton();
    listenForBackKey(this, askToQuit);
    run(after(1.3, showAdOnFirstVisit));
    return true;
}

void HomeScene::onEnterFinished()
{
    StudioLayer::onEnterFinished();
    sounds().playBackGroundMusic("sound/sound1/bgmusic.mp3");
    sounds().setBgMusicVolume(0.3);
    playSound("sound/voice over1/start page.mp3");
    Analytics::getInstance()->sendScreenEvent("food0.0_home");
}

void HomeScene::onExit()
{
    CFLayer::onExit();
    // The manager is a shared instance that outlives the scene, so its delegate is cleared when
    // the scene leaves.
    ZBQMoreGameManager::getInstance()->delegate = nullptr;
}

void HomeScene::letGirlWalkIn()
{
    auto* girl = contentLayer->add<Charactor>(design(-419, -159), 1, "girl");
    girl->walkTo(design(181, -159), 2, [girl] { girl->playAction("breath"); });
}

void HomeScene::placeDesk()
{
    // With the anchor at its own bottom right, the desk sits flush in that corner of the visible
    // area.
    const Vec2 corner = CMVisibleRect::getPosition(0, 0, kBorderRight, kBorderBottom);
    contentLayer->add<Sprite>(corner, 2, "ui/home/desk.png")->setAnchor({1, 0});
}

void HomeScene::dropBox()
{
    // Starts high up at 1183 and falls 900 to rest at 283, where the jump and the rolls take
    // place.
    auto* box = contentLayer->add<Sprite>(design(658, 1183), 3, "ui/home/box_close.png");
    Action* open = call([box] { box->setPicture("ui/home/box_open.png"); });
    Action* showTitle = call([this] {
        showLogo();
        showPlayButton();
        showPrivacyButton();
    });
    box->run(sequence(moveBy(0.3, {0, -900}), jumpInPlace(0.2, 100, 2), ActionHelper::createRollJelly(), open,
                      ActionHelper::createRollJelly(), showTitle));
}

void HomeScene::showLogo()
{
    // Comes to rest at 527, 300 below its start.
    uiLayer->add<Sprite>(design(540, 827), 0, "ui/home/logo.png")->run(eased(ease::backIn, moveBy(0.5, {0, -300})));
}

void HomeScene::showPlayButton()
{
    auto* button = uiLayer->add<Button>(design(336, 205), 10, "ui/home/play_btn.png");
    button->setTag(playTag);
    button->setOpacity(0);
    // Fades in while rising from 205 to 225. The scale hint runs as an action of its own beside
    // it.
    button->run(together(fadeIn(0.3), moveBy(0.3, {0, 20})));
    button->run(ActionHelper::createScaleHint());
    button->onTouch = [this](Widget* sender, TouchPhase phase) { onButtonClick(sender, phase); };
}

void HomeScene::showPrivacyButton()
{
    const Vec2 corner = CMVisibleRect::getPosition(20, 20, kBorderRight, kBorderTop);
    auto* button = uiLayer->add<Button>(corner, 99, "ui/home/privacy.png");
    button->setTag(privacyTag);
    button->setAnchor({1, 1});
    button->onClick = openPrivacyPolicy;
}

void HomeScene::addMoreGamesButton()
{
    auto* button = create<ZBQMoreGameButton>(false);
    button->showButton(this, true);
    button->setClickCall([](ZBQMoreGameButton*) { ZBQMoreGameManager::getInstance()->show(); });
}

void HomeScene::onButtonClick(Widget* sender, TouchPhase phase)
{
    // Only a finished touch on the play button counts; the other phases and other senders are
    // dropped.
    if (phase != TouchPhase::Ended || sender->getTag() != playTag)
        return;
    // Disabled at once, so that a second tap can't start another page turn while the first is
    // under way.
    sender->setEnabled(false);
    sounds().stopAllEffect();
    playSound("sound/sound1/button_general.mp3");
    sceneManager().replaceWithTransition(pageTurnTo(ChooseFoodScene::scene()));
}

void HomeScene::showAdOnFirstVisit()
{
    // Reads the flag and clears it in one step. Being static, it stays false when a later visit
    // creates a new scene, so the ad runs once in the life of the process.
    if (!std::exchange(firstHomeVisit, false))
        return;
    AdLoadingLayerBase::showLoading<AdsLoadingScene>(true, nullptr, 0);
    logDebug("======android add loading=====");
}

void HomeScene::askToQuit()
{
    // Ends the game only when the dialog calls it back.
    const auto quit = [] { director().end(); };
    DialogLayer::showWithMessage("Are you sure you want to \nexit game?", quit, {}, director().getRunningScene(), 30,
                                 true, false);
}

} // namespace game

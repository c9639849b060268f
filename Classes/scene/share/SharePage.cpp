/*
 * Supplies the buttons, the photo and the eat-again offer to pages that derive from it. A page
 * calls initUI() when its buttons should appear; their clicks meet in pageButtonClicked(), which
 * leaves the way forward to the page's own leadOn(). A photo is painted from the content layer,
 * written to a file and then shown in a panel above the page. The offer and the panel share
 * `eatAgainButton`: while it is set, opening a photo moves the button aside and closing the photo
 * brings it back.
 */
#include "scene/share/SharePage.h"

#include "depends/Notifications.h"
#include "depends/actions/ActionHelper.h"
#include "depends/audio/CMAudioUtil.h"
#include "depends/layout/CMVisibleRect.h"
#include "depends/scenes/SceneManager.h"
#include "engine/nodes/RenderTexture.h"
#include "scene/share/PhotoPanel.h"

namespace game {
namespace {

/// Keeps the button's own corner at that distance from the same corner of the screen.
void putInCorner(Button* button, Vec2 distance, BorderType side, BorderType end)
{
    // Right and top give the anchor (1, 1), left and bottom (0, 0), so the gap to the border does
    // not depend on the picture's size.
    button->setAnchor({side == kBorderRight ? 1 : 0, end == kBorderTop ? 1 : 0});
    button->setPosition(CMVisibleRect::getPosition(distance.x, distance.y, side, end));
}

} // namespace

void SharePage::onEnter()
{
    ESMakeBaseScene::onEnter();
    events().post(notifications::ignoreAllTouch);
}

void SharePage::onExit()
{
    ESMakeBaseScene::onExit();
    // Undoes the post in onEnter(); the two must stay paired, or item lists would go on ignoring
    // touches after the page has gone.
    events().post(notifications::cancelIgnoreAllTouch);
}

void SharePage::initUI()
{
    pageNextButton = addButton("ui/tap/next_btn.png", kNextTag);
    putInCorner(pageNextButton, {20, 20}, kBorderRight, kBorderTop);
    // Asked once, while the buttons are built. When the answer is no, `pageBackButton` stays null.
    if (hasBackButton()) {
        pageBackButton = addButton("ui/tap/back_btn.png", kBackTag);
        putInCorner(pageBackButton, {20, 20}, kBorderLeft, kBorderTop);
    }
    photoButton = addButton("ui/tap/photo_btn.png", kPhotoTag);
    putInCorner(photoButton, {20, 100}, kBorderLeft, kBorderBottom);
    putInCorner(homeButton, {20, 100}, kBorderRight, kBorderBottom);
}

Button* SharePage::addButton(const char* picture, ButtonTag buttonTag)
{
    auto* button = create<Button>(picture);
    button->onClick = [this, buttonTag] { pageButtonClicked(buttonTag); };
    addToUILayer(button, 0, buttonTag);
    return button;
}

void SharePage::pageButtonClicked(ButtonTag buttonTag)
{
    // A second tap while the scenes are changing would otherwise replace or pop another scene on
    // top of the first change.
    if (director().scenes.isChanging())
        return;
    switch (buttonTag) {
    case kNextTag:
        playSound(nextPageSound);
        leadOn();
        director().scenes.dropCovered(); // the decoration scene beneath, which nobody will come back to
        break;
    case kBackTag:
        playSound("sound/sound1/previous page.mp3");
        sceneManager().popScene();
        break;
    case kPhotoTag:
        playSound("sound/sound1/button_camera.mp3");
        shareBtnClicked();
        break;
    }
}

void SharePage::offerEatAgain(Callback<> serveAgain)
{
    // At z 20 the button lies in front of the photo panel, which is added to the same layer at 10.
    auto* button = uiLayer->add<Button>(CMVisibleRect::getCenterOfScene(), overPhotoZ, eatPicture);
    button->add<Sprite>({-35, 142}, 0, "ui/tap/eatagain.png")->run(ActionHelper::createFloatAction());
    eatAgainButton = button;
    button->onClick = [this, button, serveAgain = std::move(serveAgain)] {
        // From here on moveEatAgain() leaves the button alone. If a photo were opened or closed
        // during the farewell, its stopAllActions() would end the sequence before removeSelf().
        eatAgainButton = nullptr;
        button->onClick = {};
        button->stopAllActions();
        serveAgain();
        button->run(sequence(eased(ease::exponentialIn, together(rotateBy(0.2, 180), scaleTo(0.2, 0))), removeSelf()));
    };
}

void SharePage::moveEatAgain(Vec2 place, double size)
{
    if (!eatAgainButton)
        return;
    // When the photo is closed within 0.2 seconds of opening, the first move is still running and
    // would pull against the second.
    eatAgainButton->stopAllActions();
    eatAgainButton->run(together(moveTo(0.2, place), scaleTo(0.2, size)));
}

void SharePage::shareBtnClicked()
{
    saveForShare("share.png", [this](RenderTexture* canvas, const std::string& path) {
        if (path.empty())
            PhotoPanel::reportSaving(false);
        else
            showPhoto(canvas->getTexture(), path);
    });
}

void SharePage::showPhoto(Texture* photo, const std::string& path)
{
    auto* panel = uiLayer->add<PhotoPanel>({}, 10, photo, path);
    moveEatAgain(design(860, 300), 0.65); // it stays usable, beside the photo instead of on it
    panel->onClose = [this] { moveEatAgain(CMVisibleRect::getCenterOfScene(), 1); };
}

void SharePage::saveForShare(const std::string& fileName, const PhotoCallback& done)
{
    auto* canvas = create<RenderTexture>(getContentSize());
    canvas->paint(contentLayer);
    // `done` is called before this method returns, with the canvas it has just painted, so callers
    // can take the texture from it there and then.
    done(canvas, canvas->saveToFile(fileName));
}

} // namespace game

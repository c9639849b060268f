/*
 * Lays out a framed photo with buttons to mail it, save it and close it. What the player sees
 * comes from the canvas texture, while mail and album work from the file at `photoPath`. Saving
 * goes through a callback, and until that reports back, a flag and the disabled events hold off
 * further input. The report itself needs no panel, so a page can use it when there is no photo to
 * show.
 */
#include "scene/share/PhotoPanel.h"

#include "depends/component/platform/android/ZBQInternalLibManager.h"
#include "depends/layout/CMVisibleRect.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/widgets/Button.h"
#include "scene/DialogLayer.h"

namespace game {

void PhotoPanel::reportSaving(bool saved)
{
    const char* message = saved ? "Image was saved to your Camera Roll!"
                                : "Image was unable to be saved. Please check your device storage and try again.";
    DialogLayer::showWithMessage(message, {}, {}, director().getRunningScene(), 30, true, true);
}

PhotoPanel::PhotoPanel(Texture* canvas, std::string savedPath) : photoPath(std::move(savedPath))
{
    swallowTouches();
    add<ColorLayer>({}, -1, Color{255, 243, 214, 175}); // or the photo gets lost in the very scene that it shows
    // The layers stack by z: colour at -1, photo at 0, frame at 3 and buttons at 10, so the frame
    // covers the photo's edges.
    addPhoto(canvas);
    add<Sprite>(CMVisibleRect::getCenterOfScene(), 3, "ui/photo/bg.png");
    addButton("ui/photo/emil_btn.png", {373, 137}, 1, [this] { sendEmail(); });
    addButton("ui/photo/download_btn.png", {578, 137}, 2, [this] { saveToAlbum(); });
    addButton("ui/photo/close_btn.png", {732, 474}, 3, [this] {
        // Called before the removal, because that can release the panel and `onClose` along with
        // it.
        onClose();
        removeFromParent();
    });
}

void PhotoPanel::addPhoto(Texture* canvas)
{
    auto* photo = add<Sprite>(CMVisibleRect::getCenterOfScene(), 0, canvas);
    photo->setTextureRect({design(9, -24), {978, 666}});
    // Halves the cut-out of 978 by 666 to 489 by 333 points.
    photo->setScale(0.5);
    photo->setFlippedY(true);
}

void PhotoPanel::addButton(const char* picture, Vec2 designPoint, int buttonTag, Callback<> clicked)
{
    auto* button = add<Button>(design(designPoint), 10, picture);
    button->setTag(buttonTag);
    button->onClick = std::move(clicked);
}

void PhotoPanel::sendEmail() const
{
    const char* body = "Look at this! I have made my very own lunch with bright meal craft. It has a sandwich, french "
                       "fries and juice. There are other side dishes too. It is so yummy! Do you have one? Come and "
                       "make another one with me. Then we can share it with our friends!";
    ZBQInternalLibManager::getInstance()->sendEmailAndFilePic("Bright Meal Craft", body, photoPath);
}

void PhotoPanel::saveToAlbum()
{
    if (std::exchange(photoSaving, true))
        return;
    events().setEnabled(false);
    // Lifts both locks whether the saving worked or not; a path that left either in place would
    // block the next attempt.
    const auto finish = [this](bool saved) {
        reportSaving(saved);
        photoSaving = false;
        events().setEnabled(true);
    };
    ZBQInternalLibManager::getInstance()->saveToAlbum(Image::load(photoPath), finish, "MealCraft");
}

} // namespace game

/*
 * Builds a modal dialog inside a container and reports one answer. The constructor creates the
 * shade, panel and buttons, setupWithMessage then supplies the text and callbacks, and show starts
 * the pop-in. Both buttons end in close, which runs the chosen callback and takes the dialog out
 * of its container.
 */
#include "scene/DialogLayer.h"

#include "depends/Notifications.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/Label.h"
#include "engine/widgets/Button.h"

#include <utility>

namespace game {

constexpr const char* dialogFont = "ui/fonts/AxureHandwriting.otf";

void DialogLayer::showWithMessage(const std::string& message, const Callback<>& ok, const Callback<>& cancel,
                                  Node* container, double fontSize, bool animatedClose, bool okOnly)
{
    // Without a container no dialog appears, and neither callback will run.
    if (!expect(container != nullptr, "container must not be nil!"))
        return;
    auto* dialog = container->add<DialogLayer>({}, 100, okOnly);
    dialog->animatedClose = animatedClose;
    dialog->messageLabel->setFont(dialogFont, static_cast<int>(fontSize));
    dialog->setupWithMessage(message, ok, cancel);
    dialog->show();
}

DialogLayer::DialogLayer(bool okOnly)
{
    auto* shade = add<ColorLayer>({}, 1, Color{0, 0, 0, 200});
    shade->swallowTouches()->onBegan = [](const Touch&) {
        events().post(notifications::ignoreTouchOnce); // an item list has heard of the touch already
        return true;
    };
    panel = shade->add<Sprite>(shade->getContentSize().middle(), 2, "ui/popup/tips_bg.png");
    addMessageLabel();
    // A lone button sits in the middle of the panel; a pair uses the fixed positions 102 and 244.
    addButton("ui/popup/ok_btn.png", okOnly ? panel->getContentSize().width / 2 : 102, &DialogLayer::okCallback);
    if (!okOnly)
        addButton("ui/popup/no_btn.png", 244, &DialogLayer::cancelCallback);
}

void DialogLayer::setupWithMessage(const std::string& message, const Callback<>& ok, const Callback<>& cancel)
{
    messageLabel->setText(message);
    okCallback = ok;
    cancelCallback = cancel;
}

void DialogLayer::show()
{
    panel->setScale(0);
    panel->run(eased(ease::elasticOut(0.7), scaleTo(0.5, 1)));
}

void DialogLayer::addMessageLabel()
{
    messageLabel = panel->add<Label>({panel->getContentSize().width / 2, 230}, 0, "", dialogFont, 20);
    messageLabel->setAlignment(TextAlignment::Center);
    messageLabel->setMaxLineWidth(310);
    messageLabel->setBreaksInsideWords(true);
    messageLabel->setColor({250, 252, 246});
}

void DialogLayer::addButton(const char* picture, double x, Callback<> DialogLayer::*answer)
{
    // The buttons are made before setupWithMessage stores the callbacks, so each keeps a pointer
    // to the member and reads it only when tapped.
    panel->add<Button>({x, 88}, 0, picture)->onTouch = [this, answer](Widget*, TouchPhase phase) {
        if (phase == TouchPhase::Began)
            events().post(notifications::ignoreTouchOnce);
        else if (phase == TouchPhase::Ended)
            close(this->*answer);
    };
}

void DialogLayer::close(const Callback<>& answer)
{
    // The exchange marks the dialog as answered and returns the earlier state, so a second tap
    // during the closing animation is ignored.
    if (std::exchange(answered, true))
        return;
    // The answer is copied because the animated close runs it later. Removal comes last, since it
    // may destroy the dialog.
    const auto finish = [this, answer] {
        answer();
        removeFromParent();
    };
    if (animatedClose) {
        // A pop-in still under way would compete with the shrinking for the panel's scale.
        panel->stopAllActions();
        panel->run(sequence(scaleTo(0.3, 0), call(finish)));
    } else {
        finish();
    }
}

} // namespace game

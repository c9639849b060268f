/*
 * Lays the overlay over the owner as its child and fades it with an action whose last step reports
 * the end.
 */
#include "component/makeComponent/basicComponent/ComponetFade.h"

namespace game {

void ComponetFade::onAdd()
{
    auto* ownerSprite = dynamic_cast<Sprite*>(getOwner());
    if (!ownerSprite)
        return;
    ownerSprite->setPicture(basePath);
    overlaySprite->setPicture(overlayPath);
    overlaySprite->setAnchor({0, 0});
    overlaySprite->moveToParent(ownerSprite, 0);
}

void ComponetFade::start()
{
    Action* report = whileAttached([this] {
        // Set before the report, so a handler that asks `getIsFadeOut` already gets true.
        isFadeOut = true;
        onFinished();
    });
    overlaySprite->run(sequence(fadeOut(fadeDuration), report));
}

void ComponetFade::stop()
{
    isFadeOut = false;
    overlaySprite->setOpacity(0);
}

} // namespace game

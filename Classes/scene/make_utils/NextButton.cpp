#include "scene/make_utils/NextButton.h"

#include "depends/actions/ActionHelper.h"

namespace game {

NextButton::NextButton() : Button("ui/tap/next_btn.png")
{
    const Size screen = director().getVisibleSize();
    setPosition({screen.width - getContentSize().width / 2 - 20, screen.height / 2});
    setScale(0);
}

void NextButton::popIn()
{
    if (getScale() > 0.1)
        return;
    // Both set the scale. The pop-in runs second and so wins for as long as it lasts.
    run(ActionHelper::createScaleHint());
    run(eased(ease::exponentialInOut, scaleTo(0.5, 1)));
}

void NextButton::vanish()
{
    stopAllActions();
    setScale(0);
}

} // namespace game

/*
 * Chooses the picture that a button or check box shows and animates a button's press. A button
 * works out its picture afresh from its bright flag and isPressed on every touch or change, while
 * update moves the swell frame by frame and draw applies it. A check box changes only when a touch
 * ends.
 */
#include "engine/widgets/Button.h"

#include <algorithm>

namespace engine {
namespace {

// A share of the button's size, reached in about 0.07 seconds at the speed below.
constexpr double fullSwell = 0.1;
constexpr double swellPerSecond = 1.5;

} // namespace

Button::Button(const std::string& normal, const std::string& pressedPath, const std::string& disabled)
{
    setTouchEnabled(true);
    setPictures(normal, pressedPath, disabled);
    enableUpdates();
}

void Button::setPictures(const std::string& normal, const std::string& pressedPath, const std::string& disabled)
{
    normalPicture = normal;
    pressedPicture = pressedPath;
    disabledPicture = disabled;
    showPicture(normal, true);
    showState();
}

void Button::setBright(bool value)
{
    bright = value;
    showState();
}

void Button::showState()
{
    const std::string& wanted = !bright ? disabledPicture : isPressed() ? pressedPicture : normalPicture;
    // A missing pressed or disabled picture falls back to the normal one.
    showPicture(wanted.empty() ? normalPicture : wanted, false);
}

void Button::handleTouch(TouchPhase /*phase*/, const Touch& /*touch*/)
{
    showState();
}

void Button::update(double seconds)
{
    // Swelling stands in for a missing pressed picture. Otherwise, and after release, the swell
    // shrinks back to 0.
    const double way = isPressed() && pressedPicture.empty() ? 1 : -1;
    swell = std::clamp(swell + way * swellPerSecond * seconds, 0.0, fullSwell);
}

void Button::draw(Renderer& renderer, const DrawState& state)
{
    // Shifts by half of the growth so that the middle stays put: at swell 0.1 a width of 200
    // becomes 220 and runs from -10 to 210. Only the drawing grows; the content size stays as it
    // is.
    const Transform aboutMiddle = Transform::of(getContentSize().middle() * -swell, 0, {1 + swell, 1 + swell});
    Widget::draw(renderer, {state.transform * aboutMiddle, state.tint});
}

CheckBox::CheckBox(std::string unselected, std::string selectedPath)
    : unselectedPicture(std::move(unselected)), selectedPicture(std::move(selectedPath))
{
    setTouchEnabled(true);
    showPicture(unselectedPicture, true);
}

void CheckBox::setSelected(bool value)
{
    selected = value;
    showPicture(selected ? selectedPicture : unselectedPicture, false);
}

void CheckBox::handleTouch(TouchPhase phase, const Touch& /*touch*/)
{
    if (phase != TouchPhase::Ended)
        return;
    setSelected(!selected);
    // Called after the switch, so the listener already sees the new state.
    onToggle(this, selected ? Event::Selected : Event::Unselected);
}

} // namespace engine

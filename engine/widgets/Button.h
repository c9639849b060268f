#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

/// A picture to press. It swallows its touch. Without a pressed picture it swells a little under the finger.
class Button : public Widget {
public:
    explicit Button(const std::string& normal = {}, const std::string& pressedPath = {},
                    const std::string& disabled = {});

    /// The button takes the size of the normal picture.
    void setPictures(const std::string& normal, const std::string& pressedPath = {}, const std::string& disabled = {});

    /// A button that is not bright shows its disabled picture, and still takes touches.
    bool isBright() const { return bright; }
    void setBright(bool value);

protected:
    void handleTouch(TouchPhase phase, const Touch& touch) override;
    void update(double seconds) override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void showState();

    std::string normalPicture;
    std::string pressedPicture;
    std::string disabledPicture;
    bool bright = true;
    double swell = 0;
};

/// A button that a click switches on and off.
class CheckBox : public Widget {
public:
    enum class Event { Selected, Unselected };

    CheckBox(std::string unselected, std::string selectedPath);

    bool isSelected() const { return selected; }
    /// Reports no event.
    void setSelected(bool value);

    Callback<void(CheckBox*, Event)> onToggle;

protected:
    void handleTouch(TouchPhase phase, const Touch& touch) override;

private:
    std::string unselectedPicture;
    std::string selectedPicture;
    bool selected = false;
};

} // namespace engine

#pragma once

#include "depends/scenes/CFLayer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Layout.h"

namespace game {

/// A layered scene with a background picture and, if it is created from a file, a layout whose buttons and check
/// boxes report to overridable handlers.
class StudioLayer : public CFLayer {
public:
    using ButtonCallback = Callback<void(Widget*, TouchPhase)>;
    using CheckBoxCallback = Callback<void(CheckBox*, CheckBox::Event)>;

    static StudioLayer* createWithCSB(const std::string& path);

    using CFLayer::init;
    /// A layout that cannot be read leaves the layer empty.
    bool init(const std::string& path, Layout::Encoding encoding = Layout::Encoding::Json);

    /// Centred on the screen at its own size.
    void setBackground(const std::string& path);

    /// Both route a whole subtree: to the callback, or without one to this layer, which must outlive the subtree.
    void setClickForBtns(Node* node, const ButtonCallback& callback = {});
    void setClickForCheckBoxs(Node* node, const CheckBoxCallback& callback = {});
    /// Routes only the node's direct children.
    static void setBtnClickCall(Node* node, const ButtonCallback& callback);
    /// Makes a check box of the layout the sound switch; selected means silent. Switching plays the effect, or
    /// without one the sound that the layout attaches to the box.
    void setMusicClick(const std::string& checkBoxName, const std::string& effectPath = {});
    /// Plays the sound that the layout attaches to the node, if there is one.
    static void playEffectByNode(Node* node);

    /// When set, these hear routed events in place of `onButtonClick` and `onCheckBoxClick`.
    ButtonCallback buttonCallback;
    CheckBoxCallback checkBoxCallback;

protected:
    /// Shows the layout as it is.
    bool initWithFile(const std::string& path);
    /// Fits the layout to the screen, routes its controls and starts its timeline.
    bool initWithCSBFile(const std::string& path);

    virtual void onClick(Widget* sender, TouchPhase phase);
    virtual void onCBClick(CheckBox* sender, CheckBox::Event event);
    virtual void onButtonClick(Widget* sender, TouchPhase phase);
    virtual void onCheckBoxClick(CheckBox* sender, CheckBox::Event event);

    Sprite* background = nullptr;
    Node* layoutRoot = nullptr;
    Ref<Action> layoutTimeline;

private:
    bool showLayout(const Layout& layout);
};

} // namespace game

/*
 * Loads a layout into a layered scene and connects its controls to handlers. The Compact path also
 * fits the layout to the screen, routes buttons and check boxes and starts the timeline, while the
 * Json path only shows it. Routed events pass through onClick or onCBClick, which choose between
 * the public callback and the virtual handler and then play the control's sound.
 */
#include "depends/scenes/StudioLayer.h"

#include "depends/audio/CMAudioUtil.h"
#include "depends/layout/CMVisibleRect.h"

namespace game {

StudioLayer* StudioLayer::createWithCSB(const std::string& path)
{
    return create<StudioLayer>(path, Layout::Encoding::Compact);
}

bool StudioLayer::init(const std::string& path, Layout::Encoding encoding)
{
    return encoding == Layout::Encoding::Json ? initWithFile(path) : initWithCSBFile(path);
}

bool StudioLayer::initWithFile(const std::string& path)
{
    if (!CFLayer::init())
        return false;
    showLayout(Layout::load(path, Layout::Encoding::Json));
    return true;
}

bool StudioLayer::initWithCSBFile(const std::string& path)
{
    if (!CFLayer::init())
        return false;
    const Layout layout = Layout::load(path, Layout::Encoding::Compact);
    if (!showLayout(layout))
        return true;
    // The root takes the visible size before arrange runs, so that the arrangement works from the
    // screen and not from the size in the file.
    layoutRoot->setContentSize(director().getVisibleSize());
    Layout::arrange(layoutRoot);
    setClickForBtns(layoutRoot);
    setClickForCheckBoxs(layoutRoot);
    if (layout.timeline)
        layoutTimeline = layoutRoot->run(layout.timeline);
    return true;
}

bool StudioLayer::showLayout(const Layout& layout)
{
    // This stays null when the layout has no root, which is why setMusicClick tests it before
    // searching.
    layoutRoot = layout.root;
    if (layoutRoot)
        addToUILayer(layoutRoot, 100);
    return layoutRoot != nullptr;
}

void StudioLayer::setBackground(const std::string& path)
{
    // The sprite is made and centred once; later calls only change its picture.
    if (!background) {
        background = create<Sprite>();
        background->setPosition(CMVisibleRect::getCenterOfScene());
        addToBgLayer(background);
    }
    background->setPicture(path);
}

void StudioLayer::setClickForBtns(Node* node, const ButtonCallback& callback)
{
    // Any handler the button already has is overwritten, so a special one must be assigned after
    // the routing. A button given its own callback bypasses onClick, and with it the layer's
    // sound.
    if (auto* button = dynamic_cast<Button*>(node))
        button->onTouch = callback ? callback : [this](Widget* sender, TouchPhase phase) { onClick(sender, phase); };
    for (Node* child : node->getChildren())
        setClickForBtns(child, callback);
}

void StudioLayer::setClickForCheckBoxs(Node* node, const CheckBoxCallback& callback)
{
    if (auto* box = dynamic_cast<CheckBox*>(node))
        box->onToggle = callback ? callback : [this](CheckBox* sender, auto event) { onCBClick(sender, event); };
    for (Node* child : node->getChildren())
        setClickForCheckBoxs(child, callback);
}

void StudioLayer::setBtnClickCall(Node* node, const ButtonCallback& callback)
{
    // An empty callback is stored as it is; it does not fall back to onClick as in
    // setClickForBtns.
    for (Node* child : node->getChildren())
        if (auto* button = dynamic_cast<Button*>(child))
            button->onTouch = callback;
}

void StudioLayer::setMusicClick(const std::string& checkBoxName, const std::string& effectPath)
{
    auto* box = layoutRoot ? dynamic_cast<CheckBox*>(layoutRoot->findByName(checkBoxName)) : nullptr;
    if (!box)
        return;
    box->setSelected(!sounds().getAudioState());
    // This takes the place of the routing to onCBClick, so call setMusicClick after
    // setClickForCheckBoxs, which would overwrite it. The switch comes before the sound, because
    // playEffectByNode plays only if the audio state is on by then.
    box->onToggle = [effectPath](CheckBox* sender, CheckBox::Event) {
        sounds().switchAllAudio();
        if (effectPath.empty())
            playEffectByNode(sender);
        else
            playSound(effectPath);
    };
}

void StudioLayer::playEffectByNode(Node* node)
{
    // The sound hangs on a node named after its owner: for "ok" both the node and its component
    // are called "ok_Audio".
    const std::string key = node->getName() + "_Audio";
    const Node* holder = node->findByName(key);
    const auto* effect = holder ? holder->getComponent<AudioComponent>(key) : nullptr;
    if (effect && sounds().getAudioState())
        effect->playEffect();
}

void StudioLayer::onClick(Widget* sender, TouchPhase phase)
{
    if (buttonCallback)
        buttonCallback(sender, phase);
    else
        onButtonClick(sender, phase);
    // A tap passes through several phases, and only its end plays the sound. The sender is used
    // after the handler has run, so the handler must leave it alive.
    if (phase == TouchPhase::Ended)
        playEffectByNode(sender);
}

void StudioLayer::onCBClick(CheckBox* sender, CheckBox::Event event)
{
    if (checkBoxCallback)
        checkBoxCallback(sender, event);
    else
        onCheckBoxClick(sender, event);
    playEffectByNode(sender);
}

void StudioLayer::onButtonClick(Widget* /*sender*/, TouchPhase /*phase*/)
{
    logDebug("do something here...");
}

void StudioLayer::onCheckBoxClick(CheckBox* /*sender*/, CheckBox::Event /*event*/)
{
    logDebug("do something here...");
}

} // namespace game

/*
 * Shows a promotion button whose pictures may arrive late from the Java side. Setting up registers
 * the button as the manager's delegate, asks for the pictures and tries initButton, which gives up
 * while any needed picture is lacking and is tried again after each download. Once the pictures
 * are there the button appears a single time and then pulses, while a timer sparkles on the small
 * button or changes the icon on the big one. The big button must also have been placed in a
 * container by then.
 */
#include "depends/component/platform/android/ZBQMoreGameButton.h"

#include "depends/component/platform/android/ZBQInternalLibManager.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioPlayer.h"

namespace game {
namespace {

constexpr Color pressedTint{166, 166, 166};

ZBQMoreGameManager& manager()
{
    return *ZBQMoreGameManager::getInstance();
}

void sparkle(Node* node, double scale)
{
    auto* sparks =
        node->add<ParticleSystem>(node->getContentSize().middle(), 0, "moregames/particle_texture_et_demo_v1.0.plist");
    sparks->description.duration = 1;
    sparks->setScale(scale);
}

/// The scales that show a picture at a size; 1 for a picture that could not be loaded.
Vec2 scalesToFit(Size picture, Size shown)
{
    // The axes are scaled separately, so the picture may be stretched: 206 x 142 shown at 103 x
    // 142 gives (0.5, 1).
    return picture.width > 0 ? Vec2(shown.width / picture.width, shown.height / picture.height) : Vec2(1, 1);
}

/// In density-independent units.
double bannerClearance(Size frame)
{
    if (ZBQInternalLibManager::getInstance()->isTablet())
        return 100;
    return frame.width > frame.height ? 92 : 60;
}

} // namespace

ZBQMoreGameButton::~ZBQMoreGameButton()
{
    if (manager().delegate == this) // an old scene dies after its successor was built
        manager().delegate = nullptr;
}

bool ZBQMoreGameButton::init()
{
    setVisible(false);
    manager().delegate = this;
    manager().refresh();

    auto* touches = listen<TouchListener>();
    touches->swallows = true;
    touches->onBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
    touches->onEnded = [this](const Touch& touch) { onTouchEnded(touch); };
    touches->onCancelled = [this](const Touch&) { setColor(colors::white); };

    // Queued as an action instead of called directly, which leaves the creator time to place the
    // button. At the origin the big button would not pop in.
    run(call([this] { initButton(); }));
    schedule("attract", 7, [this](double) { isSmall ? showParticleEffect() : changeIcon(); });
    return true;
}

void ZBQMoreGameButton::downloadImagesFinished()
{
    run(call([this] { initButton(); }));
}

void ZBQMoreGameButton::showButton(Node* container, bool aboveBanner)
{
    if (!container)
        return;
    const Size margin = getMarginSize(aboveBanner);
    // In a container 320 wide, with the default ButtonSize, x is 320 - 18 - 51.5 = 250.5. A size
    // set later does not move the button until it is placed again.
    setPosition({container->getContentSize().width - margin.width - ButtonSize.width / 2,
                 margin.height + ButtonSize.height / 2});
    if (!getParent())
        container->addChild(this, 9999);
}

Size ZBQMoreGameButton::getMarginSize(bool aboveBanner)
{
    const View& view = *director().getView();
    const double units = aboveBanner ? bannerClearance(view.getFrameSize()) : 10;
    const double pixels = units * ZBQInternalLibManager::getInstance()->densityScale();
    // Turns screen pixels into design units. Ten density-independent units at density 2 are 20
    // pixels; with a design height of 960 on a frame 1280 high that makes 15.
    return {18, pixels * view.getDesignResolution().height / view.getFrameSize().height};
}

bool ZBQMoreGameButton::hasPictures() const
{
    if (isSmall)
        return !manager().getSmallButtonImagePath().empty();
    // The big button needs both pictures, because the icon is laid over the button's own picture.
    return !manager().getFirstAppIconPath().empty() && !manager().getButtonImagePath().empty();
}

void ZBQMoreGameButton::initButton()
{
    if (!hasPictures())
        return;
    if (isSmall) {
        showPictureAtSize(manager().getSmallButtonImagePath(), SmallButtonSize);
    } else {
        showPictureAtSize(manager().getButtonImagePath(), ButtonSize);
        // The icon is made once; a later download finds it there and only changes its picture.
        if (!iconSprite)
            iconSprite = add<Sprite>({getContentSize().width / 2, 176}, 0);
        iconSprite->setPicture(manager().getFirstAppIconPath());
    }
    showButton();
}

void ZBQMoreGameButton::showPictureAtSize(const std::string& path, Size shownSize)
{
    setPicture(path);
    // Must follow setPicture, because the scales depend on the size of the new picture.
    const Vec2 scales = scalesToFit(getContentSize(), shownSize);
    setScale(scales.x, scales.y);
}

void ZBQMoreGameButton::showButton()
{
    if (isSmall) {
        // The flag is set only if the size test passes, so a picture that failed to load leaves a
        // later attempt free to show the button.
        if (getContentSize().width > 0 && !std::exchange(smallButtonShown, true))
            spinIn();
        return;
    }
    targetPosition = getPosition();
    // A position at the origin counts as not yet placed. The flag again comes last, so an early
    // call does not use up the one appearance.
    if (iconSprite && targetPosition != Vec2() && !std::exchange(buttonShown, true))
        popIconIn();
}

void ZBQMoreGameButton::spinIn()
{
    // Worked out again because setScale(0) wipes out the scales that showPictureAtSize had set.
    const Vec2 scales = scalesToFit(getContentSize(), SmallButtonSize);
    setScale(0);
    setRotation(-180);
    setVisible(true);
    run(sequence(rotateTo(0.3, 0), scaleTo(0.3, scales.x, scales.y), call([this] {
                     showParticleEffect();
                     repeatFunc();
                 })));
}

void ZBQMoreGameButton::popIconIn()
{
    iconSprite->setScale(0);
    setVisible(true);
    run(sequence(placeAt(targetPosition), call([this] {
                     celebrateIcon();
                     // The pulse waits for the icon to reach its full size, though it runs on the
                     // whole button.
                     iconSprite->run(sequence(growIcon(), call([this] { repeatFunc(); })));
                 })));
}

void ZBQMoreGameButton::repeatFunc(double /*seconds*/)
{
    // The two factors cancel out, so each round of 1.6 seconds ends at the scale it began with.
    // Being relative, they also keep differing x and y scales intact.
    run(forever(sequence(scaleBy(0.8, 1.2), scaleBy(0.8, 1 / 1.2))));
}

void ZBQMoreGameButton::showParticleEffect()
{
    if (isVisible())
        sparkle(this, 1);
}

void ZBQMoreGameButton::changeIcon()
{
    if (!iconSprite)
        return;
    const StringList icons = manager().getIconsPath();
    // The index outlives this button and the list may have become shorter, so it is checked before
    // use. With three icons, starting from 1, the order is 1, 2, 0, 1. An empty list falls back to
    // the first app icon.
    if (iconIndex >= icons.size())
        iconIndex = 0;
    const bool listed = !icons.empty() && !icons[iconIndex].empty();
    const std::string path = listed ? icons[iconIndex] : manager().getFirstAppIconPath();
    // The path is captured by value, since the list is gone when the fade ends. The picture
    // changes while the icon is transparent.
    if (!path.empty())
        iconSprite->run(sequence(fadeOut(0.3), call([this, path] { revealIcon(path); })));
    ++iconIndex;
}

void ZBQMoreGameButton::revealIcon(const std::string& path)
{
    // The new picture comes first, because growIcon computes its target scale from the picture's
    // size. Opacity is restored at scale 0, so the icon does not flash up at full size.
    iconSprite->setPicture(path);
    iconSprite->setScale(0);
    iconSprite->setOpacity(255);
    celebrateIcon();
    iconSprite->run(growIcon());
}

void ZBQMoreGameButton::celebrateIcon()
{
    sparkle(iconSprite, 2);
    if (!needStopAudioEffects)
        audio().playEffect("moregames/magic_zing_short.mp3", false);
}

Action* ZBQMoreGameButton::growIcon() const
{
    return eased(ease::backInOut, scaleTo(0.2, getIconScale()));
}

double ZBQMoreGameButton::getIconScale() const
{
    // Uses the width's scale for both axes, so the icon keeps its proportions: one 320 wide gets
    // 0.5 at the default IconSize. The icon sprite must exist.
    return scalesToFit(iconSprite->getContentSize(), IconSize).x;
}

bool ZBQMoreGameButton::onTouchBegan(const Touch& touch)
{
    if (!isVisibleInTree() || !boxContains(touch.location))
        return false;
    setColor(pressedTint);
    if (iconSprite && hasPictures()) {
        celebrateIcon();
        // Swells to 1.1 times the fitted scale and returns to it. The first step has an absolute
        // target, so repeated taps do not add up.
        iconSprite->run(sequence(scaleTo(0.1, 1.1 * getIconScale()), scaleBy(0.05, 1 / 1.1)));
    }
    return true;
}

void ZBQMoreGameButton::onTouchEnded(const Touch& touch)
{
    // Lifting the finger outside the button drops the click, but the tint is removed either way.
    if (hasPictures() && boxContains(touch.location))
        clickCall(this);
    setColor(colors::white);
}

} // namespace game

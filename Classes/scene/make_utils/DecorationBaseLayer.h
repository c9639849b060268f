#pragma once

#include "scene/make_utils/DecorationConfig.h"
#include "scene/make_utils/MakeBaseScene.h"

#include <vector>

namespace engine {
class RenderTexture;
}

namespace game {

class ComponentCycleScroll;
class ComponentDecoration;
class ComponentScribblePattern;
class ComponentTouchMove;

/// A scene with a bar of decoration items at its left edge, which shows one category at a time.
class DecorationBaseLayer : public MakeBaseScene {
public:
    /// The tag of the item is its number.
    using PickHandler = Callback<void(Widget* item, const Touch&)>;
    /// The path is empty when the file could not be written.
    using SaveCallback = Callback<void(RenderTexture*, const std::string& fullPath)>;

    bool init() override;
    /// The back key asks whether to return home.
    static void onKeyReleased(Key key);

    // The item bar

    /// Replaces the bar by one of that category, in which nothing is selected.
    void setupDecorationWithConfig(_DecorationConfig config, PickHandler picked);
    void removeCycleScroll(bool animated, const Callback<>& done = {});
    void markItemSelect(Widget* item);
    /// Holds for the present bar only.
    void ignorAllTouch(bool ignore);
    void showDecorationParticle(Vec2 place);

    // The bar's toggle. It exists only in bars built with this switch on and a `barTogglePicture`.

    bool getShowDecorationBarButton() const { return showDecorationBarButton; }
    void setShowDecorationBarButton(bool value) { showDecorationBarButton = value; }
    /// Does nothing without the toggle, or while the bar is moving.
    void setDecorationBarVisible(bool wanted);
    void hideOrShowButtonAction() { setDecorationBarVisible(!barShown); }

    // Ready-made ways to decorate. Each shows the bar of its category.

    /// Each pick adds a sticker that can be dragged, zoomed, turned and deleted.
    void showRotateAndZoomDecoration(const _DecorationConfig& config);
    /// The picked item is a pattern to paint in, centred on the parent's origin. `done` runs at nine tenths.
    void showScribblePatternDecoration(const _DecorationConfig& config, Node* parentNode, const Callback<>& done,
                                       const Callback<std::string(int)>& maskForItem, bool showPlaceholder);
    /// The picked item becomes the sprite's picture.
    void showReplaceTextureDecoration(const _DecorationConfig& config, Sprite* sprite,
                                      const Callback<void(Widget*)>& replaced, bool movable);
    /// Each tap on the stencil, which is centred on the parent's origin, drops a copy of the picked item into it.
    void showClippingTextureDecoration(const _DecorationConfig& config, Node* parentNode,
                                       const std::string& stencilPath);

    /// Writes the decoration layer, or that part of it, into the writable folder, without the stickers' frames.
    void saveEatSprite(const std::string& fileName, const SaveCallback& written);
    void saveEatSprite(const std::string& fileName, const Rect& area, const SaveCallback& written);

protected:
    static constexpr int itemBarZ = 29;
    static constexpr const char* starSound = "sound/sound1/all star.mp3";

    /// In the order of their buttons.
    std::vector<_DecorationConfig> decorationConfigs;
    /// Holds the movable stickers.
    Layer* decorationLayer = nullptr;
    std::vector<Weak<ComponentDecoration>> stickerDecorations;
    Sprite* itemBar = nullptr;
    ComponentCycleScroll* itemList = nullptr;
    Weak<Widget> selectedItem;
    std::string barTogglePicture;
    bool barShown = false;

private:
    void clearPreviousDecoration();
    void createCycleScroll();
    void showCycleScroll();
    void discardBar();
    void addBarToggle();

    void addMovableSticker(const std::string& path, int z);
    void startPatternPainting(const std::string& maskPath, const std::string& patternPath, const Callback<>& done);
    void showPatternPlaceholder(const std::string& patternPath);
    static void dropIntoStencil(Node* stencilNode, const std::string& path, Vec2 worldPoint);

    bool showDecorationBarButton = false;
    Ref<Sprite> selectionMarker;
    Button* barToggleButton = nullptr;
    Weak<ComponentTouchMove> clippingTouch;
    Weak<ComponentScribblePattern> patternComponent;
    Weak<Node> placeholderParent;
};

} // namespace game

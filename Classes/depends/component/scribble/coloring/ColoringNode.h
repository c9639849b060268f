#pragma once

#include "depends/Prelude.h"
#include "engine/nodes/RenderTexture.h"

namespace game {

/// A colouring page, reaching up and right from its origin: line art over a canvas on which whole regions are
/// filled. A region is the pixels of one colour in a template picture, which is never shown.
class ColoringNode : public Node {
public:
    /// The gradients run across a region's box from the start colour to black.
    enum ColoringMode : int {
        kColorModelPlat,
        kColorModelSmoothH,
        kColorModelSmoothV,
        kColorModelSmoothP, ///< from the top left to the bottom right
    };

    /// The box of a region, in columns and in rows from the top.
    struct ColoringArea {
        int left, right, top, bottom;
    };

    using Node::init;
    /// Fails when the template cannot be loaded.
    virtual bool init(const std::string& templatePath, const std::string& lineArtPath);

    Sprite* getTemplate() const { return templateSprite; }
    void setTemplate(Sprite* sprite) { templateSprite = sprite; }
    RenderTexture* getCanvas() const { return canvas; }

    void setColoringMode(ColoringMode mode);
    void setStartColor(Color value);
    /// Prepares the template for drawing; needed after `setTemplate`.
    void uploadRenderPara();

    /// Fills the region at the world point. False when there is none, or when it is the one that was filled last.
    bool coloring(Vec2 world);
    /// Whether the world point is in a region other than those at the template's corners.
    bool insideLineframe(Vec2 world) const;
    /// Fills the template's black pixels, which `coloring` spares.
    void drawLineFrame();
    void reset() { canvas->clear(clearColor); }

    /// A table for the shader: at a region's red and green, the edges of its box as shares of the picture's size.
    static Texture* getShapeBounds(const Image& image);

protected:
    void initCanvas(Size extent);
    /// For subclasses: runs once the canvas is there, before the program is built.
    virtual void initRenderPara() {}
    virtual void initPattern(const std::string& path) { setTemplateImage(Image::load(path)); }
    /// The pixels of the template's texture; nothing can be coloured while they are empty.
    void setTemplateImage(Image image);

    Ref<Sprite> lineArtSprite;
    Ref<RenderTexture> canvas;

private:
    static constexpr Color clearColor = colors::white;

    void setBrushShader();
    void setUniform(const std::string& uniform, ShaderState::Uniform value);
    void fillRegion(Color region);

    Ref<Sprite> templateSprite;
    Image templateImage;
    Ref<Texture> shapeBoundsTexture;
    ColoringMode coloringMode = kColorModelPlat;
    Color startColor = colors::transparent;
    Color touchedColor = colors::black;
};

} // namespace game

#pragma once

#include "depends/Prelude.h"
#include "engine/nodes/RenderTexture.h"

namespace game {

/// A brush that copies the pixels of a target picture that lie under it into a canvas. The brush's own picture is
/// only a shape. Nothing is painted until there is a brush picture and a target.
class Scribble {
public:
    enum BrushType : int {
        kBrushSolid, ///< replaces what the canvas holds
        kBrushBlendPremultiplied,
        kBrushBlendAlpha,
        kBrushEraser, ///< with `setTargetSolid(false, rate)`, takes that share of the paint away
        kBrushClear,
    };

    explicit Scribble(Sprite* brushSprite) : brush(brushSprite) {}
    virtual ~Scribble() = default;
    Scribble(const Scribble&) = delete;
    Scribble& operator=(const Scribble&) = delete;

    // Brush

    Sprite* getBrush() const { return brush; }
    void setBrush(Texture* texture);
    void setBrushTexture();
    /// Compiles this painter's own program, with every setting at its default. Call it before anything else.
    void setBrushShader();
    void setBrushType(BrushType type);
    BrushType getBrushType() const { return brushType; }
    /// Brush pixels paint when their alpha is above this.
    void setBrushAlphaTestValue(double value);
    /// Softens the brush's edges. The solid brush blends them only if its type is set afterwards.
    void setAntiAliasingBrush(bool value);

    // Target

    /// The picture on which dabs are placed; its position is that of its middle on the canvas.
    virtual Sprite* getTarget() const { return target; }
    /// A sprite that shows the present target's texture is ignored.
    virtual void setTarget(Sprite* sprite);
    void setTargetTexture(const Sprite* sprite);
    void setTargetSolid(bool solid, double rate);
    /// Target pixels paint when their alpha is at least this.
    void setTargetAlphaTestValue(double value);

    // Painting, at world points. A dab whose middle is off the canvas is skipped.

    void paint(RenderTexture* canvas, Vec2 point);
    /// A dab every quarter of the brush's width, from `a` up to but not including `b`.
    void paint(RenderTexture* canvas, Vec2 a, Vec2 b);
    void paint(RenderTexture* canvas, const std::vector<Vec2>& points);
    /// Tells the shader where on the target a dab at this point of the canvas lies.
    void setPaintPosition(Vec2 point);

    static void antiAliasing(RenderTexture* canvas) { canvas->getTexture()->setSampling(Sampling::Smooth); }
    static void disAntiAliasing(RenderTexture* canvas) { canvas->getTexture()->setSampling(Sampling::Nearest); }
    /// A canvas here keeps its pixels when the application goes to the background and comes back, so it watches
    /// for neither and there is nothing to stop.
    static void removeTargetObserver(RenderTexture* /*canvas*/) {}

protected:
    virtual const std::string& getFragmentSource() const;
    virtual bool hasPaint() const { return showsPicture(target); }

    void setUniform(const std::string& name, ShaderState::Uniform value);
    /// Sets the sampler `s_texture_<role>` and the size `v_texSize_<role>`.
    void setPictureUniforms(const std::string& role, const Sprite* sprite);
    static bool showsPicture(const Sprite* sprite) { return sprite && sprite->getTexture(); }
    /// Stores the sprite unless the one held shows the same texture. Returns whether it did.
    static bool replacePicture(Ref<Sprite>& held, Sprite* sprite);

private:
    void setAlphaThreshold(const std::string& name, double value);

    Ref<Sprite> brush;
    BrushType brushType = kBrushSolid;
    Ref<Sprite> target;
    bool antiAliasingBrush = false;
};

} // namespace game

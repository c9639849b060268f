#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Shader.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that shows a picture, anchored at its middle. A picture that cannot be loaded leaves it empty.
class Sprite : public Node {
public:
    Sprite();
    explicit Sprite(const std::string& path);
    explicit Sprite(Texture* picture);

    /// Both show the whole picture and give the sprite its size.
    void setPicture(const std::string& path);
    void setTexture(Texture* picture);
    Texture* getTexture() const { return texture; }
    std::string getPicturePath() const override { return picturePath; }

    /// The part of the picture that is shown, counted from its top left. Setting it gives the sprite its size.
    Rect getTextureRect() const { return region; }
    void setTextureRect(const Rect& value);

    /// Mirrors the picture within the sprite's box; children are not affected.
    void setFlippedX(bool value) { flippedX = value; }
    void setFlippedY(bool value) { flippedY = value; }
    bool isFlippedX() const { return flippedX; }
    bool isFlippedY() const { return flippedY; }

    Blend getBlend() const { return blend; }
    void setBlend(Blend value) { blend = value; }
    ShaderState* getShader() const { return shader; }
    void setShader(ShaderState* value) { shader = value; }

    /// Draws a part of the picture, given as shares of the sprite's box from its lower left.
    void drawPart(Renderer& renderer, const DrawState& state, const Rect& shares) const;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Ref<Texture> texture;
    Ref<ShaderState> shader;
    std::string picturePath;
    Rect region;
    Blend blend;
    bool flippedX = false;
    bool flippedY = false;
};

} // namespace engine

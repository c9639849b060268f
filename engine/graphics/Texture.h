#pragma once

#include "engine/core/Object.h"
#include "engine/graphics/GlObject.h"
#include "engine/graphics/Image.h"

#include <functional>

namespace engine {

enum class Sampling { Smooth, Nearest };

/// What is known about where a picture has paint, so that drawing can leave work out.
struct Coverage {
    Rect visible; ///< in pixels from the top left; smooth sampling finds only transparency outside it
    bool opaque = false;
};

/// An image made ready to become a texture. This is the slow half of making one, and works on any thread.
struct Texels {
    static Texels premultiplied(Image picture);

    Image pixels;
    Coverage coverage;
};

/// A picture in the graphics context, at one pixel a point and clamped at its edges. It may outlive the context.
class Texture final : public Object {
public:
    enum class Content {
        Picture, ///< premultiplied on the way in
        Data,    ///< bytes for a shader to read, stored as they are
    };

    /// Texture coordinate v = 0 is the image's top row.
    explicit Texture(const Image& image, Content content = Content::Picture);
    explicit Texture(const Texels& texels);
    /// Room to draw into, with undefined contents.
    Texture(int columns, int rows);
    /// For a picture that is still being decoded: it is waited for when it is first drawn. If it then turns out not
    /// to have that size, the texture is transparent.
    Texture(Size extent, std::function<Texels()> awaitTexels);
    ~Texture() override;

    Size getSize() const { return size; }
    const Coverage& getCoverage();
    Sampling getSampling() const { return sampling; }
    void setSampling(Sampling value);
    /// Takes new pixels of the same size, which all who show the texture then show.
    void update(const Image& picture);

    /// Hands it to the driver's active texture unit, to be read in that way.
    void bind(Sampling reading);
    unsigned getGlName() const { return object.getName(); }

    /// The memory that the pixels of all textures take.
    static std::size_t getLiveBytes();

private:
    void complete();
    void take(const Texels& texels);
    void upload(const Color* pixels);
    std::size_t getBytes() const;

    GlObject object{GlObject::Kind::Texture};
    Size size;
    Coverage coverage;
    std::function<Texels()> awaited;
    Sampling sampling = Sampling::Smooth;
};

} // namespace engine

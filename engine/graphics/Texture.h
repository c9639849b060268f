#pragma once

#include "engine/core/Object.h"
#include "engine/graphics/Image.h"

namespace engine {

enum class Sampling { Smooth, Nearest };

/// A picture in the graphics context, at one pixel a point and clamped at its edges. It may outlive the context.
class Texture final : public Object {
public:
    enum class Content {
        Picture, ///< premultiplied on the way in
        Data,    ///< bytes for a shader to read, stored as they are
    };

    /// Texture coordinate v = 0 is the image's top row.
    explicit Texture(const Image& image, Content content = Content::Picture);
    ~Texture() override;

    Size getSize() const;
    void setSampling(Sampling sampling);
};

} // namespace engine

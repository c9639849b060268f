#pragma once

#include "engine/core/Callback.h"
#include "engine/graphics/Texture.h"

namespace engine {

/// Textures by path or key. Removing one from the cache never harms a sprite that shows it.
class TextureCache {
public:
    /// The picture at that path, loaded if need be. Null when it cannot be, which is logged once.
    Texture* get(const std::string& path);
    /// Decodes on another thread; `loaded` runs on the main thread, with null on failure.
    void getInBackground(const std::string& path, Callback<void(Texture*)> loaded = {});
    /// Stores an image under a key, replacing what was there. Null for an empty image.
    Texture* add(const std::string& key, const Image& image);

    void remove(const std::string& key);
    void remove(const Texture* texture);
    void removeUnused();
    void removeAll();
};

TextureCache& textures();

} // namespace engine

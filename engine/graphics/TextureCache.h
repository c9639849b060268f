#pragma once

#include "engine/core/Callback.h"
#include "engine/graphics/Texture.h"

#include <unordered_map>

namespace engine {

/// Textures by path or key. Removing one from the cache never harms a sprite that shows it.
class TextureCache {
public:
    /// The picture at that path, loaded if need be. Null when it cannot be, which is logged once. Large pictures
    /// are decoded on other threads until they are drawn, so that all those of a new scene are decoded side by side.
    Texture* get(const std::string& path);
    /// Decodes on another thread; `loaded` runs on the main thread, with null on failure.
    void getInBackground(const std::string& path, Callback<void(Texture*)> loaded = {});
    /// Stores an image under a key, replacing what was there. Null for an empty image.
    Texture* add(const std::string& key, const Image& image);

    void remove(const std::string& key);
    void remove(const Texture* texture);
    void removeUnused();
    /// A picture of the package that something still shows is not loaded again when it is next asked for.
    void removeAll();
    /// Also forgets who waits for a picture: for when the graphics context goes.
    void reset();

private:
    using Entry = std::pair<const std::string, Ref<Texture>>;

    void takeBack(const std::string& path);
    Texture* load(const std::string& path);
    Texture* adopt(const std::string& path, const Texels& texels);
    void announce(const std::string& path, Texture* texture);
    void removeIf(const std::function<bool(const Entry&)>& unwanted);

    /// Null stands for a file that could not be loaded.
    std::unordered_map<std::string, Ref<Texture>> entries;
    std::unordered_map<std::string, Weak<Texture>> released;
    std::unordered_map<std::string, std::vector<Callback<void(Texture*)>>> waiting;
};

TextureCache& textures();

} // namespace engine

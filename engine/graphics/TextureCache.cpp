#include "engine/graphics/TextureCache.h"

#include "engine/core/Tasks.h"

namespace engine {

Texture* TextureCache::get(const std::string& path)
{
    takeBack(path);
    const auto known = entries.find(path);
    return known != entries.end() ? known->second.get() : adopt(path, Texels::premultiplied(Image::load(path)));
}

void TextureCache::getInBackground(const std::string& path, Callback<void(Texture*)> loaded)
{
    const bool underWay = waiting.contains(path);
    waiting[path].push_back(std::move(loaded));
    if (underWay)
        return;
    takeBack(path);
    if (entries.contains(path))
        return postToMainThread([this, path] { announce(path, get(path)); });
    runInBackground([this, path] {
        postToMainThread(
            [this, path, texels = Texels::premultiplied(Image::load(path))] { announce(path, adopt(path, texels)); });
    });
}

Texture* TextureCache::add(const std::string& key, const Image& image)
{
    remove(key);
    return image.isEmpty() ? nullptr : adopt(key, Texels::premultiplied(image));
}

void TextureCache::remove(const std::string& key)
{
    released.erase(key);
    removeIf([&](const Entry& entry) { return entry.first == key; });
}

void TextureCache::remove(const Texture* texture)
{
    removeIf([&](const Entry& entry) { return entry.second == texture; });
}

void TextureCache::removeUnused()
{
    removeIf([](const Entry& entry) { return !entry.second || entry.second->getReferenceCount() == 1; });
}

void TextureCache::removeAll()
{
    std::erase_if(released, [](const auto& entry) { return !entry.second; });
    for (const auto& [path, texture] : entries)
        if (!path.starts_with('/'))
            released[path] = texture.get();
    removeIf([](const Entry&) { return true; });
}

void TextureCache::reset()
{
    waiting.clear();
    entries.clear();
    released.clear();
}

void TextureCache::takeBack(const std::string& path)
{
    if (const auto entry = released.extract(path); entry && entry.mapped())
        entries.emplace(path, entry.mapped().get());
}

Texture* TextureCache::adopt(const std::string& path, const Texels& texels)
{
    // A file at a full path is a saved picture, which may yet be written: its absence is not remembered.
    if (texels.pixels.isEmpty() && path.starts_with('/'))
        return nullptr;
    Ref<Texture>& texture = entries[path];
    if (!texture && !texels.pixels.isEmpty())
        texture = create<Texture>(texels);
    return texture;
}

void TextureCache::announce(const std::string& path, Texture* texture)
{
    if (const auto listeners = waiting.extract(path))
        for (const auto& loaded : listeners.mapped())
            loaded(texture);
}

void TextureCache::removeIf(const std::function<bool(const Entry&)>& unwanted)
{
    std::erase_if(entries, [&](const Entry& entry) {
        const bool goes = unwanted(entry);
        if (goes && entry.second)
            keepUntilFrameEnds(entry.second);
        return goes;
    });
}

TextureCache& textures()
{
    static TextureCache cache;
    return cache;
}

} // namespace engine

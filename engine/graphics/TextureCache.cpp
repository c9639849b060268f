/*
 * Keeps textures by path or key and loads those it lacks, at once or with the decoding on another
 * thread. Three maps share the work: entries owns the textures, released watches those let go by
 * removeAll, and waiting holds callbacks by path. A lookup first calls takeBack, so a texture
 * still in use elsewhere returns to entries instead of being loaded twice. Loaded pixels enter
 * through adopt, or through load when they are still being decoded.
 */
#include "engine/graphics/TextureCache.h"

#include "engine/core/Tasks.h"
#include "engine/graphics/Png.h"
#include "engine/storage/Files.h"

#include <future>

namespace engine {
namespace {

/// A smaller picture is decoded in about the time that it takes to start a thread.
constexpr double pixelsWorthAThread = 200 * 200;

/// A file at a full path is a picture that the game has saved, and may yet write or replace.
bool isSavedPicture(const std::string& path)
{
    return path.starts_with('/');
}

Texels decode(const std::string& path, const std::optional<std::string>& bytes)
{
    return Texels::premultiplied(Image::decode(path, bytes));
}

} // namespace

Texture* TextureCache::get(const std::string& path)
{
    takeBack(path);
    const auto known = entries.find(path);
    // A null entry is returned as it is, so a file that failed is not read again.
    return known != entries.end() ? known->second.get() : load(path);
}

void TextureCache::getInBackground(const std::string& path, Callback<void(Texture*)> loaded)
{
    // Looked up before the callback is added, since adding creates the list. Later callers for the
    // same path join it and start no second load.
    const bool underWay = waiting.contains(path);
    waiting[path].push_back(std::move(loaded));
    if (underWay)
        return;
    takeBack(path);
    if (entries.contains(path))
        return postToMainThread([this, path] { announce(path, get(path)); });
    runInBackground([this, path] {
        // Reading and decoding happen on the background thread; only adopt, which makes the GL
        // texture, waits for the main thread.
        postToMainThread(
            [this, path, texels = decode(path, files::read(path))] { announce(path, adopt(path, texels)); });
    });
}

Texture* TextureCache::add(const std::string& key, const Image& image)
{
    // Needed because adopt keeps a texture it finds. Sprites that show the old one keep it.
    remove(key);
    return image.isEmpty() ? nullptr : adopt(key, Texels::premultiplied(image));
}

void TextureCache::remove(const std::string& key)
{
    // Otherwise takeBack could bring the removed texture back.
    released.erase(key);
    removeIf([&](const Entry& entry) { return entry.first == key; });
}

void TextureCache::remove(const Texture* texture)
{
    removeIf([&](const Entry& entry) { return entry.second == texture; });
}

void TextureCache::removeUnused()
{
    // A count of 1 is the cache's own reference. Failed entries go too, so their files get another
    // try.
    removeIf([](const Entry& entry) { return !entry.second || entry.second->getReferenceCount() == 1; });
}

void TextureCache::removeAll()
{
    std::erase_if(released, [](const auto& entry) { return !entry.second; });
    // Must run before the entries go. Saved pictures are left out, so that the next request reads
    // the file afresh.
    for (const auto& [path, texture] : entries)
        if (!isSavedPicture(path))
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
    // The released entry is taken out whether or not its texture still lives, and an entry already
    // present wins.
    if (const auto entry = released.extract(path); entry && entry.mapped())
        entries.emplace(path, entry.mapped().get());
}

Texture* TextureCache::load(const std::string& path)
{
    std::optional<std::string> bytes = files::read(path);
    // The size stays zero for a missing file, a saved picture or one that cannot be measured, and
    // these are decoded at once. A picture of 199 by 200 is too, while 200 by 200 goes to a
    // thread.
    const Size size = bytes && !isSavedPicture(path) ? measureCommonPng(*bytes) : Size();
    if (size.width * size.height < pixelsWorthAThread)
        return adopt(path, decode(path, bytes));
    // Shared because std::function must be copyable and a future is not.
    const auto decoding = std::make_shared<std::future<Texels>>(std::async(decode, path, std::move(bytes)));
    return entries[path] = create<Texture>(size, [decoding] { return decoding->get(); });
}

Texture* TextureCache::adopt(const std::string& path, const Texels& texels)
{
    // A failed saved picture leaves no entry, so it is tried again once the file is there; other
    // failures are remembered as null.
    if (texels.pixels.isEmpty() && isSavedPicture(path))
        return nullptr;
    Ref<Texture>& texture = entries[path];
    // If the same path was loaded in the meantime, that texture stays and these pixels are
    // dropped.
    if (!texture && !texels.pixels.isEmpty())
        texture = create<Texture>(texels);
    return texture;
}

void TextureCache::announce(const std::string& path, Texture* texture)
{
    // The list is taken out before the calls, so a callback may ask for the same path again
    // without disturbing this loop.
    if (const auto listeners = waiting.extract(path))
        for (const auto& loaded : listeners.mapped())
            loaded(texture);
}

void TextureCache::removeIf(const std::function<bool(const Entry&)>& unwanted)
{
    std::erase_if(entries, [&](const Entry& entry) {
        const bool goes = unwanted(entry);
        // Gathered batches hold plain pointers to their textures, which must stay valid until the
        // frame is drawn.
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

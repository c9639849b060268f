/*
 * Turns a file of the writable folder into a cached texture, deleting one that gives no picture so
 * that the next call stops at the existence check.
 */
#include "scene/make_utils/nodes/food/SavedPicture.h"

#include "engine/graphics/TextureCache.h"
#include "engine/storage/Files.h"

namespace game {

Texture* loadSavedPicture(const std::string& fileName, const std::string& key)
{
    const std::string path = files::getWritablePath() + fileName;
    if (!files::exists(path))
        return nullptr;
    Texture* picture = textures().add(key, Image::load(path));
    if (!picture)
        files::remove(path);
    return picture;
}

} // namespace game

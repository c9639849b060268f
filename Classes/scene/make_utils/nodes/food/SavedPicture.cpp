#include "scene/make_utils/nodes/food/SavedPicture.h"

#include "engine/graphics/TextureCache.h"
#include "engine/storage/Files.h"

namespace game {

Texture* loadSavedPicture(const std::string& fileName, const std::string& key)
{
    const std::string path = files::getWritablePath() + fileName;
    return files::exists(path) ? textures().add(key, Image::load(path)) : nullptr;
}

} // namespace game

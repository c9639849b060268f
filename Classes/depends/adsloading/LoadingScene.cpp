/*
 * Counts background pictures in and out, and tells the scene manager when loading starts and when
 * it is complete.
 */
#include "depends/adsloading/LoadingScene.h"

#include "depends/scenes/SceneManager.h"
#include "engine/graphics/TextureCache.h"

namespace game {

bool LoadingScene::init()
{
    // A scene that loads nothing is complete at once; the first loadRes takes that back through
    // resLoading.
    sceneManager().loadingComplete();
    return true;
}

void LoadingScene::onEnterFinished()
{
    Scene::onEnterFinished();
    textures().removeUnused();
}

void LoadingScene::addLoadingLayer(Node* layer)
{
    if (layer && !layer->getParent())
        addChild(layer);
}

void LoadingScene::loadRes(const std::string& path)
{
    if (!std::exchange(loadStarted, true))
        sceneManager().resLoading();
    ++requestedPictures;
    textures().getInBackground(path, [scene = Weak<LoadingScene>(this)](Texture* texture) {
        if (scene)
            scene->loadCallback(texture);
    });
}

void LoadingScene::loadCallback(Texture* /*texture*/)
{
    // The texture is not looked at, so each callback counts, whatever it brings.
    if (++loadedPictures >= requestedPictures)
        sceneManager().loadingComplete();
}

} // namespace game

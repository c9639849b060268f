#pragma once

#include "depends/Prelude.h"

namespace game {

/// The scene of the scene manager's timed hand-over. It hosts a loading layer and may load pictures meanwhile.
class LoadingScene : public Scene {
public:
    bool init() override;
    void onEnterFinished() override;

    /// A node that already has a parent is left where it is.
    virtual void addLoadingLayer(Node* layer);
    /// Loads a picture in the background; the hand-over waits for it.
    virtual void loadRes(const std::string& path);

protected:
    virtual void loadCallback(Texture* texture);

private:
    int requestedPictures = 0;
    int loadedPictures = 0;
    bool loadStarted = false;
};

} // namespace game

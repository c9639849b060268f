#pragma once

#include "depends/Prelude.h"
#include "engine/animation/SkeletonData.h"

namespace game {

/// The splash: the studio's mascot plays once to its jingle, and the home screen follows.
class LoadingPage final : public Layer {
public:
    static Scene* scene() { return sceneWith<LoadingPage>(); }

    bool init() override;

private:
    static void goToNextPage();

    SkeletonFile mascotFile{"plumo/plumo.ExportJson"};
};

} // namespace game

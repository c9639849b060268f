#pragma once

#include "depends/Prelude.h"

namespace game {

/// The framework's own start screen: the studio's picture for a moment, then the home screen.
class DefaultScene : public Layer {
public:
    static Scene* scene() { return sceneWith<DefaultScene>(); }
    bool init() override;

    /// Plays a sprite sheet once, row by row from its top left, and leaves the last frame showing. Next steps 0
    /// and 1 are the studio's two sheets and 2 is the home screen, each leading to the next; any other ends here.
    void playAnim(int rows, int columns, int frameCount, Vec2 place, const std::string& sheet, int nextStep,
                  double secondsPerFrame);

private:
    void playStep(int step);
};

} // namespace game

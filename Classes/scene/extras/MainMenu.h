#pragma once

#include "depends/Prelude.h"
#include "engine/widgets/Menu.h"

#include <array>

namespace game {

/// An entry of the test menu.
struct _Controller { // NOLINT(bugprone-reserved-identifier): records begin with an underscore throughout the game
    const char* name;
    Callback<Scene*()> createScene;
};

extern std::array<_Controller, 3> g_Layers;

/// A developer's menu that opens the scenes of `g_Layers` on top of itself.
class MainMenu : public Layer {
public:
    static Scene* createScene() { return sceneWith<MainMenu>(); }
    bool init() override;

    static void menuCallback(MenuItem* sender);
    static void menuCloseCallback(MenuItem* sender);

private:
    void addCloseButton();
    void addEntries();
};

} // namespace game

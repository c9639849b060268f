#include "EntryHook.h"

#include "depends/Prelude.h"
#include "engine/host/Application.h"

namespace game {
namespace {

class GameApp final : private Application {
    bool applicationDidFinishLaunching() override
    {
        director().setView(create<View>("QZRT4471"));
        return director().scenes.replace(create<Scene>());
    }
};

} // namespace
} // namespace game

void mealcraftMain(void* /*environment*/)
{
    new game::GameApp();
}

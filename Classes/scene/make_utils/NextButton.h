#pragma once

#include "depends/Prelude.h"
#include "engine/widgets/Button.h"

namespace game {

constexpr const char* nextPageSound = "sound/sound1/next page.mp3";

/// The button at the screen's right edge that leads on. It starts at scale 0, where it takes no touches.
class NextButton final : public Button {
public:
    NextButton();

    /// Does nothing while the button is shown.
    void popIn();
    void vanish();
};

} // namespace game

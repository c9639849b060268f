#pragma once

#include "depends/Prelude.h"

namespace game {

/// The base of the interaction behaviours. A component knows its owner but no scene: it is attached, configured,
/// driven by the four requests below, and reports through its public callbacks.
class ComponentBase : public Component {
public:
    virtual void start() {}
    virtual void pause() {}
    virtual void resume() {}
    virtual void stop() {}
};

} // namespace game

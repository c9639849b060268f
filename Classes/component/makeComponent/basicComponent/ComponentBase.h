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

protected:
    /// An instant step that is skipped if the component has been detached by then, so it may safely use `this`.
    Action* whileAttached(Callback<> function)
    {
        return call([self = Weak(this), function = std::move(function)] {
            if (self && self->getOwner())
                function();
        });
    }
};

} // namespace game

#pragma once

#include "component/makeComponent/basicComponent/ComponentTouchMove.h"

namespace game {

/// Lets a finger pick its owner up, also in mid-flight, and offer it somewhere. An owner that is refused, or whose
/// touch is cancelled, slides home.
class ComponentCarry final : public ComponentTouchMove {
public:
    /// Hears the release, and says whether the owner was taken.
    using Drop = Callback<bool(const Touch&)>;

    ComponentCarry();

    /// The node must have the component.
    static ComponentCarry& of(const Node* node) { return *node->getComponent<ComponentCarry>(); }

    /// `home` lies in the space of the owner's parent. Once taken, the owner hears no touch until it is unlocked.
    void offer(Vec2 home, Drop drop);
    /// Sends the owner home, even from under a finger, and keeps it there.
    void lock();
    void unlock() { setEnabled(true); }
};

} // namespace game

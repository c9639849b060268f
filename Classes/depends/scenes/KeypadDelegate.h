#pragma once

namespace game {

/// Something that `KeypadDispatchCenter` can offer the back key to.
class KeypadDelegate {
public:
    virtual ~KeypadDelegate() = default;

    /// True when the key has been dealt with.
    virtual bool onBackKeyDown() { return false; }
};

} // namespace game

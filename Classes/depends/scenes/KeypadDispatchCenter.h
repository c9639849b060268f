#pragma once

#include "depends/Prelude.h"
#include "depends/SingleTon.h"

#include <vector>

namespace game {

/// Offers the back key to the registered objects that are `KeypadDelegate`s, newest first, until one takes it.
/// Key listeners of nodes hear the key before they do.
class KeypadDispatchCenter : public SingleTon<KeypadDispatchCenter> {
public:
    KeypadDispatchCenter();

    void addDelegate(Object* delegate) { delegates.emplace_back(delegate); }
    /// Undoes one registration.
    void removeDelegate(Object* delegate);

    void keyBackClicked();
    void keyMenuClicked() {}

private:
    std::vector<Ref<Object>> delegates;
    Ref<KeyListener> keyboardListener = create<KeyListener>();
};

} // namespace game

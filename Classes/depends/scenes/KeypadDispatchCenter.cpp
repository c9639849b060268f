/*
 * Listens for keys and, when the back key is released, walks through the registered objects in
 * `keyBackClicked`. A registration is one entry in `delegates`, so an object added twice can be
 * asked twice.
 */
#include "depends/scenes/KeypadDispatchCenter.h"

#include "depends/scenes/KeypadDelegate.h"

#include <algorithm>

namespace game {

KeypadDispatchCenter::KeypadDispatchCenter()
{
    logDebug("%s", __func__);
    keyboardListener->onPressed = [](Key key) { logDebug("operator() %d onKeyPressed", static_cast<int>(key)); };
    keyboardListener->onReleased = [this](Key key) {
        logDebug("operator() %d onKeyReleased", static_cast<int>(key));
        if (key == Key::Back)
            keyBackClicked();
    };
    keyboardListener->attachAt(1);
}

void KeypadDispatchCenter::removeDelegate(Object* delegate)
{
    // The search begins at the oldest entry, so an object registered twice loses its earlier
    // place.
    const auto found = std::find(delegates.begin(), delegates.end(), delegate);
    if (found != delegates.end())
        delegates.erase(found);
}

void KeypadDispatchCenter::keyBackClicked()
{
    // A copy, because a delegate may register or remove others.
    const std::vector<Ref<Object>> newestFirst(delegates.rbegin(), delegates.rend());
    // An object removed during this round is still in the copy and may still be asked.
    for (Object* object : newestFirst) {
        auto* delegate = dynamic_cast<KeypadDelegate*>(object);
        if (delegate && delegate->onBackKeyDown())
            return;
    }
}

} // namespace game

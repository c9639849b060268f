#pragma once

#include "depends/component/platform/android/jni/JavaBridge.h"

namespace game {

/// The bridge to the news pop-up.
class NewBlastJNI final : public JavaBridge, public Service<NewBlastJNI> {
public:
    NewBlastJNI();

    void doNewsBlast() { call("doNewsBlast_always"); }
};

} // namespace game

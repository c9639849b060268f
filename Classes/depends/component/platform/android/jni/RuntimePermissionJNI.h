/*
 * Forwards a permission request, a request code and a long of permissions, to Java.
 */
#pragma once

#include "depends/component/platform/android/jni/JavaBridge.h"

namespace game {

class RuntimePermissionJNI final : public JavaBridge, public Service<RuntimePermissionJNI> {
public:
    RuntimePermissionJNI();

    void requestRuntimePermissions(int requestCode, long permissions)
    {
        // A C++ long has 32 bits on 32-bit Android, while Java's J always has 64, hence the
        // explicit widening.
        call("requestRuntimePermissions", {requestCode, std::int64_t{permissions}});
    }
};

} // namespace game

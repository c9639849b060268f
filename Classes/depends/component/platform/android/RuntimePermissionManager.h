#pragma once

#include "depends/component/platform/android/jni/RuntimePermissionJNI.h"
#include "engine/core/Callback.h"

namespace game {

class RuntimePermission final : public Service<RuntimePermission> {
public:
    void requestRuntimePermissions(int requestCode, long permissions)
    {
        RuntimePermissionJNI::getInstance()->requestRuntimePermissions(requestCode, permissions);
    }
};

/// Asks the device for permissions. What the two numbers mean is the Java side's business.
class RuntimePermissionManager final : public Service<RuntimePermissionManager> {
public:
    void requestRuntimePermissions(int requestCode, long permissions)
    {
        RuntimePermission::getInstance()->requestRuntimePermissions(requestCode, permissions);
    }

    /// Hears every answer, whoever asked.
    engine::Callback<void(int requestCode, bool granted)> permissionCall;
};

} // namespace game

/*
 * Describes the one Java method that asks for runtime permissions. Its signature (IJ)V takes an
 * int and a 64-bit long, which the header's call must supply in that order.
 */
#include "depends/component/platform/android/jni/RuntimePermissionJNI.h"

namespace game {

RuntimePermissionJNI::RuntimePermissionJNI()
    : JavaBridge({
          .classFailure = "get PermissionJNI class Failed!",
          .objectFailure = "Cache stSFJava Failed!",
          .allOrNothing = true,
          .methods = {{
              .name = "requestRuntimePermissions",
              .signature = "(IJ)V",
              .lookupFailure = "get MethodRequestPermissons id Failed!",
              .callFailure = "RuntimePermissionJNI::requestRuntimePermissions() failed!",
              .traced = true,
          }},
      })
{}

} // namespace game

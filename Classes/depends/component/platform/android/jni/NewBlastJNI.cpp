/*
 * Registers a single compulsory Java method, doNewsBlast_always, which takes nothing and returns
 * nothing, so a call leaves no result to read.
 */
#include "depends/component/platform/android/jni/NewBlastJNI.h"

namespace game {

NewBlastJNI::NewBlastJNI()
    : JavaBridge({
          .classFailure = "get NewsBlast class Failed!",
          .objectFailure = "Cache Java Obj Failed!",
          .methods = {{"doNewsBlast_always", "()V", "get MethodDoNewBlast id Failed!",
                       "NewBlastJNI::doNewsBlast() failed!"}},
      })
{}

} // namespace game

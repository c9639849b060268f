#pragma once

#include "depends/Prelude.h"
#include "depends/component/platform/android/jni/JavaBridge.h"
#include "shell/common/JavaMachine.h"
#include "tests/support/StageTest.h"

namespace game {

/// A stage with a real virtual machine that checks every use of JNI, and a stand-in (see tests/java) behind each
/// bridge. A complaint of the machine, a pending exception or a reference left behind fails the test.
class ScriptedJavaTest : public StageTest {
public:
    ScriptedJavaTest();
    ~ScriptedJavaTest() override;

    /// Registers a new stand-in of that class, whose calls are noted as `name.method(arguments)`.
    bool enrol(JavaBridge* bridge, const std::string& type, const std::string& name);
    /// What `name.method` gives from now on, or "throw". At first everything answers false or null.
    void answer(const std::string& method, const std::string& result);
    StringList takeCalls();

    /// Calls a native of a class below `com.common.android` from a Java thread. An empty text is passed as null.
    void fire(const std::string& className, const std::string& native, const std::string& text = {});
    /// Fires an event of the cross-promotion advertisement, such as "Expanded", and runs a frame.
    void crossPromotion(const std::string& event);

protected:
    shell::JavaMachine java;
};

} // namespace game

#pragma once

#include "depends/component/platform/android/jni/JavaCall.h"

namespace shell {

/// A Java virtual machine in this process, with one object in it to talk to. A process can start only one, ever.
/// Its library is loaded at run time, so that the game also runs where there is none: the one named by the
/// environment variable MEALCRAFT_JVM, or else the one of the build, or else the one under JAVA_HOME.
class JavaMachine {
public:
    /// Throws `std::runtime_error`. The class is named with slashes and needs a constructor without arguments.
    JavaMachine(const std::string& classPath, const char* mainClass, const std::vector<std::string>& options = {});
    ~JavaMachine();
    JavaMachine(const JavaMachine&) = delete;
    JavaMachine& operator=(const JavaMachine&) = delete;

    // For the thread that started the machine

    JNIEnv* getEnvironment() const { return env; }
    /// Calls a method of the object. What it throws is logged.
    game::JavaValue call(const char* method, const char* signature, const std::vector<game::JavaValue>& arguments = {});

private:
    void start(std::vector<std::string> options);

    JavaVM* machine = nullptr;
    JNIEnv* env = nullptr;
    jobject mainObject = nullptr;
};

} // namespace shell

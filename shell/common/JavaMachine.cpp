#include "shell/common/JavaMachine.h"

#include "engine/core/Log.h"

#include <array>
#include <clocale>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include <dlfcn.h>

namespace shell {
namespace {

/// A small machine that starts quickly, writes no files and leaves the process's signals and stack to the game.
constexpr std::array modestOptions = {
    "-Xrs",
    "-Xss8m",
    "-Xmx32m",
    "-XX:+UseSerialGC",
    "-XX:TieredStopAtLevel=1",
    "-XX:-UsePerfData",
    "-XX:CompressedClassSpaceSize=16m",
    "-XX:ReservedCodeCacheSize=16m",
    "-XX:+UnlockDiagnosticVMOptions",
    "-XX:ArchiveRelocationMode=0", // maps the ready-made classes as they are, without rewriting all their pointers
};

std::optional<std::string> readVariable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

/// Sets an environment variable, or hides it for null, and puts it back as it was.
class BorrowedVariable {
public:
    BorrowedVariable(const char* variable, const char* value) : name(variable) { write(value); }
    ~BorrowedVariable() { write(before ? before->c_str() : nullptr); }
    BorrowedVariable(const BorrowedVariable&) = delete;
    BorrowedVariable& operator=(const BorrowedVariable&) = delete;

private:
    void write(const char* value) const { value ? setenv(name, value, true) : unsetenv(name); }

    const char* name;
    std::optional<std::string> before = readVariable(name);
};

/// Keeps the user's settings from a starting machine.
class QuietSurroundings {
public:
    ~QuietSurroundings() { std::setlocale(LC_ALL, locale.c_str()); }

private:
    // The machine adopts the locale for the whole process, decimal commas included, and spells file names by it for
    // good. It is to pick UTF-8, as the game does, and the process gets its own locale back.
    std::string locale = std::setlocale(LC_ALL, nullptr);
    BorrowedVariable language{"LC_ALL", "C.UTF-8"};
    // Options meant for other programs may contradict ours, and then the machine ends the whole process.
    BorrowedVariable toolOptions{"JAVA_TOOL_OPTIONS", nullptr};
    BorrowedVariable overridingOptions{"_JAVA_OPTIONS", nullptr};
};

std::vector<std::string> findLibraries()
{
    if (const auto chosen = readVariable("MEALCRAFT_JVM"))
        return {*chosen};
    if (const auto home = readVariable("JAVA_HOME"))
        return {JVM_LIBRARY, *home + "/lib/server/libjvm.so"};
    return {JVM_LIBRARY};
}

auto loadFactory()
{
    const std::vector<std::string> paths = findLibraries();
    for (const std::string& path : paths)
        if (void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL))
            if (void* factory = dlsym(library, "JNI_CreateJavaVM"))
                return reinterpret_cast<decltype(&JNI_CreateJavaVM)>(factory);
    throw std::runtime_error("no Java virtual machine at " + paths.front());
}

/// Keeps the machine's own messages off the standard output, which belongs to the program.
jint logMachineMessage(FILE* /*stream*/, const char* format, va_list arguments)
{
    std::array<char, 1024> buffer{};
    const int length = std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
    std::string text = buffer.data();
    text.erase(text.find_last_not_of('\n') + 1);
    if (!text.empty())
        engine::writeLog(engine::LogLevel::Error, "java", text);
    return length;
}

jobject instantiate(JNIEnv* env, const char* className)
{
    const game::JavaCall visit(env);
    jclass type = env->FindClass(className);
    jmethodID constructor = type ? env->GetMethodID(type, "<init>", "()V") : nullptr;
    jobject object = constructor ? env->NewObject(type, constructor) : nullptr;
    return object ? env->NewGlobalRef(object) : nullptr;
}

} // namespace

JavaMachine::JavaMachine(const std::string& classPath, const char* mainClass, const std::vector<std::string>& options)
{
    std::vector<std::string> allOptions(modestOptions.begin(), modestOptions.end());
    allOptions.push_back("-Djava.class.path=" + classPath);
    allOptions.insert(allOptions.end(), options.begin(), options.end());
    start(allOptions);

    mainObject = instantiate(env, mainClass);
    if (!mainObject) {
        machine->DestroyJavaVM();
        throw std::runtime_error("no usable Java classes in " + classPath);
    }
}

JavaMachine::~JavaMachine()
{
    machine->DestroyJavaVM();
}

void JavaMachine::start(std::vector<std::string> options)
{
    std::string hookName = "vfprintf";
    std::vector<JavaVMOption> settings{{hookName.data(), reinterpret_cast<void*>(logMachineMessage)}};
    for (std::string& option : options)
        settings.push_back({option.data(), nullptr});
    JavaVMInitArgs arguments{JNI_VERSION_1_6, static_cast<jint>(settings.size()), settings.data(), JNI_TRUE};

    const QuietSurroundings surroundings;
    if (const jint status = loadFactory()(&machine, reinterpret_cast<void**>(&env), &arguments); status != JNI_OK)
        throw std::runtime_error("the Java virtual machine did not start (error " + std::to_string(status) + ")");
}

game::JavaValue JavaMachine::call(const char* method, const char* signature,
                                  const std::vector<game::JavaValue>& arguments)
{
    game::JavaCall visit(env);
    jmethodID id = env->GetMethodID(env->GetObjectClass(mainObject), method, signature);
    return id ? visit.invoke(mainObject, id, signature, arguments) : game::JavaValue();
}

} // namespace shell

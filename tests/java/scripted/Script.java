package scripted;

import java.lang.reflect.Constructor;
import java.lang.reflect.Method;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.concurrent.FutureTask;

/** The tests' handle on the scripted Java side. */
public final class Script {
    void load(String library) {
        System.load(library);
    }

    static Object makeComponent(String type, String name) throws ReflectiveOperationException {
        Recorder component = (Recorder) instantiate("scripted.Components$" + type);
        component.name = name;
        return component;
    }

    void answer(String method, String answer) {
        Recorder.answers.put(method, answer);
    }

    ArrayList<String> takeCalls() {
        ArrayList<String> taken = new ArrayList<>(Recorder.calls);
        Recorder.calls.clear();
        return taken;
    }

    /** How many arguments, results and exceptions something still refers to. */
    int countSurvivors() {
        System.gc();
        return (int) Recorder.travellers.stream().filter(traveller -> traveller.get() != null).count();
    }

    /** Counts UTF-16 units, which shows what Java made of a text rather than what it can hand back. */
    int measure(String text) {
        return text.length();
    }

    /** Calls a native of a shipped class from a new thread, with the text (null when empty), 7 and true as needed. */
    void fire(String className, String nativeName, String text) throws Exception {
        Object component = instantiate("com.common.android." + className);
        Method event = Arrays.stream(component.getClass().getDeclaredMethods())
                           .filter(method -> method.getName().equals(nativeName))
                           .findAny()
                           .orElseThrow();
        event.setAccessible(true);
        Object[] arguments = Arrays.stream(event.getParameterTypes()).map(type -> sample(type, text)).toArray();
        var call = new FutureTask<>(() -> event.invoke(component, arguments));
        new Thread(call).start();
        call.get();
    }

    private static Object sample(Class<?> type, String text) {
        if (type == String.class) {
            return text.isEmpty() ? null : text;
        }
        return type == int.class ? (Object) 7 : (Object) true;
    }

    private static Object instantiate(String className) throws ReflectiveOperationException {
        Constructor<?> constructor = Class.forName(className).getDeclaredConstructors()[0];
        return constructor.newInstance(new Object[constructor.getParameterCount()]);
    }
}

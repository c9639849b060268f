package scripted;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.StringJoiner;
import java.util.TreeMap;

/** Notes every call, and answers as the test has said. */
class Recorder {
    static final List<String> calls = new ArrayList<>();
    static final Map<String, String> answers = new HashMap<>();
    /** Every object that has crossed a bridge, in either direction. */
    static final List<WeakReference<Object>> travellers = new ArrayList<>();

    String name;

    String call(String method, Object... arguments) {
        StringJoiner text = new StringJoiner(", ", name + "." + method + "(", ")");
        for (Object argument : arguments) {
            text.add(String.valueOf(argument instanceof Map<?, ?> map ? new TreeMap<>(map) : argument));
            if (argument instanceof String || argument instanceof Map) {
                watch(argument);
            }
        }
        calls.add(text.toString());

        String answer = answers.get(name + "." + method);
        if ("throw".equals(answer)) {
            throw watch(new IllegalStateException("as scripted"));
        }
        return answer == null ? null : watch(new String(answer));
    }

    static boolean isTrue(String answer) {
        return "true".equals(answer);
    }

    /** The entries are separated by commas. */
    static ArrayList<String> toList(String answer) {
        if (answer == null) {
            return null;
        }
        ArrayList<String> list = watch(new ArrayList<>());
        for (String entry : answer.split(",")) {
            list.add(entry.equals("null") ? null : watch(entry));
        }
        return list;
    }

    static <T> T watch(T object) {
        travellers.add(new WeakReference<>(object));
        return object;
    }
}

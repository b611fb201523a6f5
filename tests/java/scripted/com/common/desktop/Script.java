package com.common.desktop;

import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.ConcurrentHashMap;

/**
 * The tests' hold on the scripted Java side, whose classes stand before the desktop's on the class path. The tests set
 * what the classes answer, and read what they were asked.
 */
public final class Script {
    private static final ConcurrentHashMap<String, String> settings = new ConcurrentHashMap<>();
    private static final List<String> calls = new ArrayList<>();

    private Script() {}

    public static void set(String name, String value) {
        settings.put(name, value);
    }

    public static void reset() {
        settings.clear();
        takeCalls();
    }

    /** The calls since the last time, separated by spaces. */
    public static synchronized String takeCalls() {
        String all = String.join(" ", calls);
        calls.clear();
        return all;
    }

    public static String get(String name) {
        return settings.getOrDefault(name, "");
    }

    public static boolean isOn(String name) {
        return get(name).equals("yes");
    }

    /** Records a call, and throws if the setting "throw" names it. */
    public static synchronized void called(String method, Object... arguments) {
        calls.add(method + List.of(arguments).toString().replace(" ", ""));
        if (get("throw").equals(method)) throw new IllegalStateException("scripted failure of " + method);
    }

    /** Runs the task on a thread of Java's own, and waits for it. */
    public static void onJavaThread(Runnable task) {
        Thread thread = new Thread(task);
        thread.start();
        try {
            thread.join();
        } catch (InterruptedException interrupted) {
            throw new IllegalStateException(interrupted);
        }
    }
}

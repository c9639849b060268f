package mealcraft.desktop;

import java.util.ArrayDeque;

/** The one thread on which the services answer, in order, as a phone's would on its user-interface thread. */
public final class Events {
    /** The event that is running stays at the head until it has ended. */
    private static final ArrayDeque<Runnable> queue = new ArrayDeque<>();

    static {
        Thread thread = new Thread(Events::runForever, "Events");
        thread.setDaemon(true);
        thread.start();
    }

    private Events() {}

    public static synchronized void post(Runnable event) {
        queue.add(event);
        Events.class.notifyAll();
    }

    /** Blocks until everything posted has run. */
    static synchronized void settle() throws InterruptedException {
        while (!queue.isEmpty()) {
            Events.class.wait();
        }
    }

    private static void runForever() {
        while (true) {
            try {
                awaitNext().run();
            } catch (Throwable failure) { // without this thread nothing would answer again
                Shell.logError("A Java service failed: " + failure);
            }
            finishCurrent();
        }
    }

    private static synchronized Runnable awaitNext() throws InterruptedException {
        while (queue.isEmpty()) {
            Events.class.wait();
        }
        return queue.peek();
    }

    private static synchronized void finishCurrent() {
        queue.poll();
        Events.class.notifyAll();
    }
}

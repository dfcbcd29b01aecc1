import com.vandrel.Quendrow.Quendrow;
import java.nio.file.Path;

/** The app's off-screen view, as a user has it: frames to watch and glass to tap. */
final class Screen {
    /** A small tablet, whose frames are cheap to draw. Its design area is twice this size. */
    static final int WIDTH = 384;
    static final int HEIGHT = 512;

    interface Script {
        void run() throws Exception;
    }

    static {
        System.loadLibrary("quendrow-screen");
        System.loadLibrary("quendrow");
        watchLog();
    }

    /** Runs the app on this thread and the script on another, and closes the view when the script is over. */
    static void run(String assets, Path data, Script script) {
        Thread user = new Thread(() -> {
            try {
                script.run();
                close();
            } catch (Throwable failure) {
                failure.printStackTrace();
                Runtime.getRuntime().halt(1);
            }
        });
        user.setDaemon(true);
        user.start();
        Quendrow.sendScreenSize(WIDTH, HEIGHT, 1, 50);
        int result = Quendrow.nativeRun(assets, data.toString());
        assert result == 0 : "the app did not start";
    }

    /** Taps a point in design units, once any fade or slide is over. Frames measure that on any machine. */
    static void tap(float x, float y) {
        awaitFrames(40);
        tapFraction(x / (2 * WIDTH), 1 - y / (2 * HEIGHT));
    }

    static native void awaitFrames(int count);
    /** Moves the wall clock within the day, by way of the time zone. */
    static native void setLocalHour(int hour);
    static native int width();
    static native int height();
    /** How many lines the app has logged since the last time of asking. */
    static native int takeLogLineCount();

    private static native void watchLog();
    private static native void tapFraction(float x, float y);
    private static native void close();
}

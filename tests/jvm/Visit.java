import com.vandrel.Quendrow.Quendrow;
import com.vandrel.Quendrow.Quendrow.Manner;
import java.nio.file.Files;
import java.nio.file.Path;

/** A child's visit to the app, judged by what the activity hears. Arguments: the assets and a scratch folder. */
final class Visit {
    private static final String STATUS_0 = "Native_adstatus 0";

    public static void main(String[] arguments) throws Exception {
        // Two, three and four bytes a character.
        Path home = Path.of(arguments[1], "Zo\u00EB \u732B \uD83D\uDD8D");
        Path data = home.resolve("data");
        Quendrow.exportFolder = home.toString();
        Files.createDirectories(home.resolve("Quendrow"));
        Screen.setLocalHour(9);

        Screen.run(arguments[0], data, () -> {
            expect("Native_InitAdlib", STATUS_0, STATUS_0);
            Screen.setLocalHour(12);
            play();
            expect("Native_InitAdlib", STATUS_0, "Native_loadIS", STATUS_0);
            home();
            expect(STATUS_0, STATUS_0);

            for (Manner manner : Manner.values()) {
                Quendrow.manner = manner;
                play();
                expect(STATUS_0, STATUS_0);
                home();
                expect(STATUS_0, STATUS_0);
            }
            expectNothingHeld();
        });
        assert Quendrow.calls.isEmpty() : Quendrow.calls;
        assert Files.exists(data.resolve("settings.plist"));
    }

    private static void play() { Screen.tap(658, 160); }
    private static void home() { Screen.tap(384, 35); }

    /** Waits for these calls. Each asks for the activity first, and goes no further without one. */
    private static void expect(String... calls) throws InterruptedException {
        for (String call : calls) {
            expectNext("Native_returnActivityObj");
            if (Quendrow.manner == Manner.POLITE || Quendrow.manner == Manner.METHODS_THROW)
                expectNext(call);
        }
    }

    private static void expectNext(String call) throws InterruptedException {
        String heard = Quendrow.calls.take();
        System.out.println(heard);
        assert heard.equals(call) : "expected " + call;
    }

    /** It must be judged while the app runs: Java releases every reference when the app returns. */
    private static void expectNothingHeld() {
        Screen.awaitFrames(1);
        System.gc();
        for (var reference : Quendrow.crossed)
            assert reference.get() == null : "the library still holds " + reference.get();
    }
}

import com.vandrel.Quendrow.Quendrow;
import com.vandrel.Quendrow.Quendrow.Manner;
import java.io.File;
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
            putPicture(Path.of(arguments[0]), data);
            Screen.setLocalHour(12);
            tapPlay();
            expect("Native_InitAdlib", STATUS_0, "Native_loadIS", STATUS_0);
            inEveryManner(() -> {
                tapFirstPicture();
                expect(STATUS_0, "Native_adstatus 1", "Native_ShowAdlib");
                tapBack();
                expect(STATUS_0, "Native_HideAdlib", STATUS_0);
            });
            tapHome();
            expect(STATUS_0, STATUS_0);

            tapGallery();
            expect(STATUS_0);
            tapFirstThumbnail();
            inEveryManner(() -> share(home.resolve("Quendrow")));
            expectNothingHeld();
        });
        assert Quendrow.calls.isEmpty() : Quendrow.calls;
        assert Files.exists(data.resolve("settings.plist"));
        assert Screen.takeLogLineCount() == 0;
    }

    private static void tapPlay() { Screen.tap(658, 160); }
    private static void tapGallery() { Screen.tap(658, 55); }
    private static void tapFirstPicture() { Screen.tap(382, 880); }
    private static void tapBack() { Screen.tap(74, 25); }
    private static void tapHome() { Screen.tap(384, 35); }
    private static void tapFirstThumbnail() { Screen.tap(152, 780); }
    private static void tapShare() { Screen.tap(476, 35); }
    private static void tapCancel() { Screen.tap(529, 676); }

    private static void inEveryManner(Screen.Script script) throws Exception {
        for (Manner manner : Manner.values()) {
            Quendrow.manner = manner;
            script.run();
        }
        Quendrow.manner = Manner.POLITE;
    }

    private static void putPicture(Path assets, Path data) throws Exception {
        Files.copy(assets.resolve("01.png"), data.resolve("cimage000001.png"));
        Files.copy(assets.resolve("al01.png"), data.resolve("scimage000001.png"));
        var sqlite = new ProcessBuilder("sqlite3", "savedb.sqlite",
                                        "insert into dbDrell values(1, 2, 1, 1, 20260314, 0)");
        sqlite.environment().remove("LD_PRELOAD");
        int result = sqlite.directory(data.toFile()).inheritIO().start().waitFor();
        assert result == 0;
    }

    private static void share(Path exports) throws Exception {
        tapShare();
        expectNext("getPath");
        if (Quendrow.manner == Manner.GIVES_NULL || Quendrow.manner == Manner.STATICS_THROW) {
            tapCancel();
            return;
        }
        Screen.awaitFrames(1);
        File[] copies = exports.toFile().listFiles();
        assert copies.length == 1;
        expect("Native_getFilePath " + copies[0]);
        Files.delete(copies[0].toPath());
    }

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

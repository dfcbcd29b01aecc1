import com.vandrel.Quendrow.Quendrow;
import java.nio.file.Files;
import java.nio.file.Path;

/** Launches that cannot work, and then one that must. Arguments: the assets and a scratch folder. */
final class Launches {
    public static void main(String[] arguments) throws Exception {
        String assets = arguments[0];
        Path scratch = Path.of(arguments[1]);
        Path data = scratch.resolve("data");
        Path file = Files.createFile(scratch.resolve("file"));

        String[][] hopeless = {
            {null, data.toString()},
            {assets, null},
            {assets, ""},
            {assets, scratch + "/half \uD83D of a character"},
            {scratch.toString(), data.toString()},
            {assets, file.resolve("data").toString()},
        };
        Screen.takeLogLineCount();
        for (String[] folders : hopeless) {
            int result = Quendrow.nativeRun(folders[0], folders[1]);
            assert result != 0 && Screen.takeLogLineCount() == 1 : String.join(" and ", folders);
        }

        Screen.run(assets, data, () -> {
            while (!Files.exists(data.resolve("savedb.sqlite")))
                Screen.awaitFrames(1);
            assert Screen.width() == Screen.WIDTH && Screen.height() == Screen.HEIGHT;
        });
        assert Files.exists(data.resolve("settings.plist"));
        assert Screen.takeLogLineCount() == 0;
    }
}

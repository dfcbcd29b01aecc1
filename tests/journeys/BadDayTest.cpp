#include "journeys/DiskCalls.h"
#include "support/Child.h"
#include "support/Matchers.h"

#include <csignal>
#include <sys/wait.h>

namespace quendrow {
namespace {

namespace fs = std::filesystem;

/// The content of files, by name.
using Contents = std::map<std::string, Bytes>;
using Calls = std::vector<std::string>;

enum class Way { First, Over, AsNew };

struct Occasion {
    const char* name;
    SceneId scene;
    Way way;
};

constexpr Occasion kOccasions[] = {
    {"AFirstColoring", SceneId::Coloring, Way::First}, {"AFirstDrawing", SceneId::Drawing, Way::First},
    {"OverAColoring", SceneId::Coloring, Way::Over},   {"OverADrawing", SceneId::Drawing, Way::Over},
    {"AColoringAsNew", SceneId::Coloring, Way::AsNew}, {"ADrawingAsNew", SceneId::Drawing, Way::AsNew},
};

void PrintTo(const Occasion& occasion, std::ostream* out) {
    *out << occasion.name;
}

/// SQLite writes a page in several pieces. The first and the last of such a run stand for all of it.
bool isAmidPages(const Calls& calls, int step) {
    return step > 0 && step + 1 < std::ssize(calls) &&
           std::count(&calls[step - 1], &calls[step + 1] + 1, "pwrite64") == 3;
}

/// One picture has been saved earlier, and something goes wrong while the child saves more work.
class BadDay : public testing::TestWithParam<Occasion> {
protected:
    /// Saves the earlier picture, and learns what the later save leaves when all goes well.
    void rehearse() {
        child.startPicture(GetParam().scene);
        paint(100);
        child.save();
        child.restart();
        child.skipIntro();
        morning = folder();
        earlier = pictures();

        paintMore();
        calls = save([](int, std::string_view) { return false; });
        later = pictures();
        ASSERT_EQ(later.size(), earlier.size() * (GetParam().way == Way::Over ? 1 : 2));
        for (const auto& [name, content] : earlier)
            ASSERT_EQ(later[name] != content, GetParam().way == Way::Over) << name;
        for (const char* call : {"fwrite", "rename", "pwrite64", "fdatasync", "unlink"})
            ASSERT_THAT(calls, Contains(call));
        // Whatever has the same files as one of these two will open as well.
        expectLastPictureShows(kRed);
        backToMorning();
        expectLastPictureShows(kWhite);
    }

    /// Changes every file of the picture.
    void paint(int row) {
        child.chooseSlot(2);
        for (int x = 100; const PaintTool tool : {PaintTool::Brush, PaintTool::Pencil}) {
            child.chooseTool(tool);
            child.dab(std::exchange(x, 250), row);
        }
    }

    void paintMore() {
        if (GetParam().way == Way::First)
            child.startPicture(GetParam().scene);
        else
            child.reopen(1);
        child.random = Random(1);
        child.clock.time = {20260315, 60};
        paint(400);
    }

    /// `fails` gets each call to the disk with its number, from 0. Gives the calls that were made.
    Calls save(const std::function<bool(int, std::string_view)>& fails) {
        Calls made;
        const DiskCalls disk([&](std::string_view call) {
            made.emplace_back(call);
            return fails(static_cast<int>(made.size()) - 1, call);
        });
        child.save(GetParam().way == Way::AsNew);
        return made;
    }

    /// Dismisses the notice of a save that failed.
    bool wasRefused() {
        if (child.labels() != std::vector<std::string>{"Not saved"})
            return false;
        child.press("btndiacancel.png");
        return true;
    }

    Contents folder() const {
        Contents contents;
        for (const std::string& name : child.data.list())
            contents[name] = readFile(child.data / name).value_or(Bytes());
        return contents;
    }

    /// The files that the registry's rows need. A missing one is empty.
    Contents pictures() {
        Contents contents;
        for (const FData& row : child.rows()) {
            const SavedPictureFiles files = child.files(row.ifnumber);
            const std::array all{files.colorLayer, files.thumbnail, files.sketchLayer, files.fillMap};
            for (const Path& file : std::span(all).first(row.itype == kDrawing ? 4 : 2))
                contents[file.filename()] = readFile(file).value_or(Bytes());
        }
        return contents;
    }

    void backToMorning() {
        for (const std::string& name : child.data.list())
            fs::remove(child.data / name);
        for (const auto& [name, content] : morning)
            child.data.put(name, content);
        child.status().lastFileNumber = 1;
    }

    void expectLastPictureShows(Rgb moreWork) {
        child.reopen(child.rows().back().ID);
        EXPECT_EQ(child.canvasColor(100, 400), moreWork);
    }

    /// Expects all of the earlier files or all of the later ones, and no temporary file. True for the later.
    bool restartAndLook() {
        child.log.lines.clear();
        child.restart();
        child.skipIntro();
        // A picture whose row was never written may keep its files. They harm nobody.
        for (const std::string& name : child.pictureFiles())
            EXPECT_TRUE(later.contains(name)) << name << " stays";
        const Contents found = pictures();
        EXPECT_TRUE(found == earlier || found == later) << "a picture is not whole";
        EXPECT_THAT(child.log.lines, IsEmpty());
        return found == later;
    }

    /// Runs this test again in a process of its own, which ends in `saveAndDie`.
    void killAt(int step, bool rowFails) const {
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        const TempFolder leftovers;
        std::ostringstream command;
        command << "exec env TMPDIR=" << leftovers.path() << " QUENDROW_KILL_AT=" << step
                << " QUENDROW_KILL_IN=" << child.data.path() << (rowFails ? " QUENDROW_ROW_FAILS=1 " : " ")
                << fs::read_symlink("/proc/self/exe") << " --gtest_filter=" << test.test_suite_name() << '.'
                << test.name() << " >/dev/null";
        const int status = std::system(command.str().c_str());
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    }

    void saveAndDie(const Path& data, int fatalStep, bool rowFails) {
        fs::remove_all(child.data.path());
        fs::create_directory_symlink(data, child.data.path());
        paintMore();
        save([=](int step, std::string_view call) {
            if (step == fatalStep)
                std::raise(SIGKILL);
            return rowFails && call == "pwrite64";
        });
    }

    Child child;
    Contents morning, earlier, later;
    Calls calls;
};
INSTANTIATE_TEST_SUITE_P(Saving, BadDay, testing::ValuesIn(kOccasions), testing::PrintToStringParamName());

TEST_P(BadDay, NoPictureIsHurtWhicheverWriteFails) {
    ASSERT_NO_FATAL_FAILURE(rehearse());
    backToMorning();
    paintMore();
    for (const bool staysFull : {false, true}) {
        for (int badStep = 0; badStep < std::ssize(calls); ++badStep) {
            if (isAmidPages(calls, badStep))
                continue;
            SCOPED_TRACE(testing::Message() << calls[badStep] << ", step " << badStep
                                            << (staysFull ? ", and all after it" : ""));
            const Contents before = folder();
            // Even a full disk lets files be removed.
            const auto isWrite = [](std::string_view call) { return call != "remove" && call != "unlink"; };
            save([&](int step, std::string_view call) {
                return step == badStep || (staysFull && step > badStep && isWrite(call));
            });
            const bool refused = wasRefused();
            if (refused && folder() == before)
                continue;
            if (refused && staysFull) {
                save([&](int, std::string_view call) { return isWrite(call); });
                EXPECT_TRUE(wasRefused()) << "a second try";
            }
            EXPECT_EQ(restartAndLook(), !refused);
            backToMorning();
            paintMore();
        }
    }
}

TEST_P(BadDay, NoPictureIsHurtWhereverTheProcessIsKilled) {
    if (const char* data = std::getenv("QUENDROW_KILL_IN"), *step = std::getenv("QUENDROW_KILL_AT");
        data && step)
        return saveAndDie(data, std::stoi(step), std::getenv("QUENDROW_ROW_FAILS") != nullptr);

    ASSERT_NO_FATAL_FAILURE(rehearse());
    const auto killBeforeEach = [&](const Calls& steps, int first, bool rowFails) {
        std::vector<bool> outcomes;
        for (int step = first; step < std::ssize(steps); ++step) {
            // A kill before a sync leaves what a kill after it does.
            if (steps[step].ends_with("sync") || isAmidPages(steps, step))
                continue;
            SCOPED_TRACE(testing::Message()
                         << steps[step] << ", step " << step << (rowFails ? ", undoing" : ""));
            backToMorning();
            killAt(step, rowFails);
            outcomes.push_back(restartAndLook());
        }
        return outcomes;
    };
    EXPECT_TRUE(std::ranges::is_sorted(killBeforeEach(calls, 0, false))) << "once saved, always saved";

    if (GetParam().way != Way::Over)
        return;
    // And while the earlier files are coming back, after a row that could not be written.
    backToMorning();
    paintMore();
    const Calls undoing = save([](int, std::string_view call) { return call == "pwrite64"; });
    ASSERT_TRUE(wasRefused());
    killBeforeEach(undoing, static_cast<int>(std::ranges::find(undoing, "pwrite64") - undoing.begin()), true);
}

} // namespace
} // namespace quendrow

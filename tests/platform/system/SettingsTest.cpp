/*
 * Writes settings into a temporary folder and reads them back through a second Settings object, so
 * that the values come from the file. Changes are written by flush() or by the destructor, which
 * is why several tests use an object that lives for one statement or one block.
 */
#include "platform/system/Settings.h"

#include "support/Matchers.h"
#include "support/Sandbox.h"

namespace quendrow {
namespace {

TEST(Settings, ComeBackAfterAFlushAndAfterExit) {
    const TempFolder folder;
    {
        Settings settings(folder.path());
        settings.set("size", -3);
        EXPECT_TRUE(settings.flush());
        EXPECT_EQ(Settings(folder.path()).integer("size", 0), -3);
        // These two changes are not flushed by hand. Leaving the block writes them.
        settings.set("size", 4);
        settings.set("magic", true);
    }
    const Settings settings(folder.path());
    EXPECT_EQ(settings.integer("size", 0), 4);
    EXPECT_TRUE(settings.boolean("magic", false));
    // A value of another type is not converted: the stored true gives the default 7, not 1.
    EXPECT_EQ(settings.integer("magic", 7), 7);
}

TEST(Settings, ADamagedFileGivesTheDefaultsAndCanBeWrittenAgain) {
    const LogCapture log;
    for (const char* text :
         {"", "\x89PNG", "<plist><dict><key>size</key><integer>3", "<plist><array/></plist>",
          "<plist><dict><key>size</key><string>3</string></dict></plist>",
          "<plist><dict><key>size</key><integer>4294967299</integer></dict></plist>"}) {
        const TempFolder folder;
        folder.put("settings.plist", bytesOf(text));
        EXPECT_EQ(Settings(folder.path()).integer("size", 5), 5) << text;
        Settings(folder.path()).set("size", 2);
        EXPECT_EQ(Settings(folder.path()).integer("size", 5), 2) << text;
    }
}

TEST(Settings, AFileNestedOrSwollenBeyondReasonCountsAsDamaged) {
    const auto times = [](int count, const char* piece) {
        std::string text;
        while (count-- > 0)
            text += piece;
        return text;
    };
    const LogCapture log;
    const TempFolder folder;
    for (const std::string& value :
         {times(300000, "<array>"), times(8000, "<array>") + times(8000, "</array>"),
          "<string>" + times(100000, "&amp;") + "</string>"}) {
        // The size is well formed and comes before the bad value, so getting 5 and not 3 shows
        // that the whole file is turned down, not just the entry.
        folder.put("settings.plist", bytesOf("<plist><dict><key>size</key><integer>3</integer><key>a</key>" +
                                             value + "</dict></plist>"));
        EXPECT_EQ(Settings(folder.path()).integer("size", 5), 5) << value.size();
    }
}

TEST(Settings, AFailedFlushIsReportedAndTriedAgain) {
    const TempFolder folder;
    const LogCapture log;
    Settings settings(folder / "later");
    settings.set("size", 2);
    EXPECT_FALSE(settings.flush());
    std::filesystem::create_directory(folder / "later");
    // Nothing has been set since the failure, so the change must still have been waiting to be
    // written.
    EXPECT_TRUE(settings.flush());
    EXPECT_EQ(Settings(folder / "later").integer("size", 5), 2);
}

} // namespace
} // namespace quendrow

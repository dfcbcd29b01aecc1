/*
 * Checks that writes and transactions leave either the old files or the new ones, never a mixture,
 * by comparing the whole folder before and after. Failures are made for real: a limit on file size
 * cuts a write short, a folder stands in the way of a rename, and copies of the folder stand for a
 * killed process. A transaction is staged file by file, then committed with a callback that has
 * the last word.
 */
#include "support/Matchers.h"
#include "support/Sandbox.h"

#include <csignal>
#include <sys/resource.h>

namespace quendrow {
namespace {

namespace fs = std::filesystem;
using Contents = std::map<std::string, std::string>;

Contents contentsOf(const TempFolder& folder) {
    Contents contents;
    // What readFile refuses, such as a folder, is left out of the comparison.
    for (const std::string& name : folder.list())
        if (const auto bytes = readFile(folder / name))
            contents[name].assign(bytes->begin(), bytes->end());
    return contents;
}

/// For as long as it lives, a write fails part of the way through, after four bytes.
class FullDisk {
public:
    // By default the signal for a file grown too large would end the process. Ignored, it lets the
    // write fail with an error instead, so this has to come before the limit is lowered.
    FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &limit_);
        // The hard limit stays as it is, since without privileges a lowered one could not be
        // raised again.
        const rlimit tiny{4, limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    sighandler_t handler_;
    rlimit limit_{};
};

/// A folder with two old files.
struct Files : testing::Test {
    const Contents before{{"a", "old a"}, {"c", "old c"}};
    // The new set replaces two files and adds "b", so that undoing has to remove a file as well as
    // restore some.
    const Contents after{{"a", "new a"}, {"b", "new b"}, {"c", "new c"}};
    TempFolder folder;
    LogCapture log;

    Files() {
        for (const auto& [name, text] : before)
            folder.put(name, bytesOf(text));
    }

    // ASSERT_TRUE returns from the function it stands in, which therefore has to be void.
    void stageAll(FileTransaction& transaction) {
        for (const auto& [name, text] : after)
            ASSERT_TRUE(transaction.stage(folder / name, bytesOf(text)));
    }

    bool commit(const std::function<bool()>& confirm) {
        FileTransaction transaction;
        stageAll(transaction);
        return transaction.commit(confirm);
    }

    /// Copies the folder, which is what killing the process at this moment would leave.
    void copyTo(const TempFolder& copy) const { fs::copy(folder.path(), copy.path()); }
};

TEST_F(Files, AWriteReplacesTheWholeFileOrNothing) {
    // The temporary lives until the end of the full expression and so covers the write. The inner
    // parentheses keep the macro from taking the comma as one between arguments.
    EXPECT_FALSE((FullDisk(), writeFile(folder / "a", bytesOf("too long"))));
    EXPECT_FALSE(writeFile(folder / "absent/a", {}));
    EXPECT_EQ(contentsOf(folder), before);
    EXPECT_EQ(log.lines.size(), 2);

    EXPECT_TRUE(writeFile(folder / "a", bytesOf("a")) && writeFile(folder / "b", {}));
    // Removing a file that is already gone counts as success.
    EXPECT_TRUE(removeFile(folder / "c") && removeFile(folder / "c"));
    EXPECT_EQ(contentsOf(folder), (Contents{{"a", "a"}, {"b", ""}}));
}

TEST_F(Files, WhatIsNotAFileOfASaneSizeIsNotRead) {
    fs::resize_file(folder / "a", 1 << 30);
    for (const Path& file : {folder / "absent", folder.path(), folder / "a"})
        EXPECT_FALSE(readFile(file)) << file;
}

TEST_F(Files, ATransactionStandsOnlyOnceItIsConfirmed) {
    {
        FileTransaction dropped;
        stageAll(dropped);
    }
    EXPECT_EQ(contentsOf(folder), before);
    EXPECT_FALSE(commit([] { return false; }));
    EXPECT_EQ(contentsOf(folder), before);
    // The new files are already in place while the callback runs, and a refusal, as above, has to
    // put the old ones back.
    EXPECT_TRUE(commit([&] { return readFile(folder / "c") == bytesOf("new c"); }));
    EXPECT_EQ(contentsOf(folder), after);
}

TEST_F(Files, AFailedRenameBringsBackTheFilesAlreadyReplaced) {
    // A file cannot be renamed onto a folder. "a" is replaced before "b" fails, so it has to be
    // restored, and the callback is not asked at all.
    fs::create_directory(folder / "b");
    bool asked = false;
    EXPECT_FALSE(commit([&] { return asked = true; }));
    EXPECT_FALSE(asked);
    EXPECT_EQ(contentsOf(folder), before);
}

TEST_F(Files, AHalfWrittenFileIsNeverCommitted) {
    {
        FileTransaction transaction;
        ASSERT_TRUE(transaction.stage(folder / "a", bytesOf("new a")));
        ASSERT_FALSE((FullDisk(), transaction.stage(folder / "c", bytesOf("new c"))));
        // One failed stage spoils the whole transaction: "a" was staged in full, and still the
        // commit is refused.
        EXPECT_FALSE(transaction.commit([] { return true; }));
    }
    EXPECT_EQ(contentsOf(folder), before);
}

TEST_F(Files, RecoveryFromAKillLeavesAllTheOldFilesOrAllTheNew) {
    const TempFolder staged, halfRenamed, renamed;
    FileTransaction transaction;
    stageAll(transaction);
    copyTo(staged);
    ASSERT_TRUE(transaction.commit([&] {
        copyTo(renamed);
        copyTo(halfRenamed);
        return true;
    }));
    // Only "a" has been renamed: the others are as they were when staged.
    fs::remove(halfRenamed / "b");
    // The copy taken after the renames keeps what belongs to "a" and gets the rest back from the
    // copy taken before them.
    for (const auto& [name, text] : contentsOf(staged))
        if (!name.starts_with('a'))
            halfRenamed.put(name, bytesOf(text));

    for (const TempFolder* killed : {&staged, &halfRenamed, &renamed})
        FileTransaction::recover(killed->path());
    EXPECT_EQ(contentsOf(staged), before);
    EXPECT_EQ(contentsOf(halfRenamed), before);
    // Once every rename is done the new files stand, even if the process dies before the callback
    // has answered.
    EXPECT_EQ(contentsOf(renamed), after);
}

} // namespace
} // namespace quendrow

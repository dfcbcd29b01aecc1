#include "platform/system/Files.h"

#include "platform/system/Log.h"
#include "platform/system/Owned.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <unistd.h>

namespace quendrow {
namespace {

namespace fs = std::filesystem;
using Stream = Owned<std::FILE, std::fclose>;

// Unusual on purpose: the folder may be one that the user keeps other things in.
constexpr std::string_view kStagedSuffix = ".quendrow-new.tmp";
constexpr std::string_view kBackupSuffix = ".quendrow-old.tmp";

// Far above the largest picture or fill map, and small enough to hold in memory.
constexpr std::uintmax_t kLargestFile = 64 << 20;

Path stagedName(Path file) {
    return file += kStagedSuffix;
}

Path backupName(Path file) {
    return file += kBackupSuffix;
}

bool writeAndSync(const Path& file, ByteView content) {
    const Stream stream(std::fopen(file.c_str(), "wb"));
    const bool written =
        stream && (content.empty() || std::fwrite(content.data(), content.size(), 1, stream.get()) == 1) &&
        std::fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0;
    if (!written)
        logError("cannot write {}: {}", file.string(), std::strerror(errno));
    return written;
}

bool moveFile(const Path& from, const Path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error)
        logError("cannot write {}: {}", to.string(), error.message());
    return !error;
}

/// Makes renames outlast a power cut, on the file systems that can.
void syncFolderOf(const Path& file) {
    if (const Owned<DIR, closedir> folder{opendir(file.parent_path().c_str())})
        fsync(dirfd(folder.get()));
}

/// Keeps the present content under a second name, without the file ever being absent.
bool backUp(const Path& file) {
    if (!fileExists(file))
        return true;
    std::error_code error;
    fs::create_hard_link(file, backupName(file), error);
    if (!error)
        return true;
    const auto content = readFile(file);
    return content && writeFile(backupName(file), *content);
}

/// The files of a folder that have a companion with this suffix.
std::vector<Path> filesWithCompanion(const Path& folder, std::string_view suffix) {
    std::vector<Path> files;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().string();
        if (name.ends_with(suffix))
            files.emplace_back(name.substr(0, name.size() - suffix.size()));
    }
    return files;
}

} // namespace

bool fileExists(const Path& file) {
    std::error_code error;
    return fs::is_regular_file(file, error);
}

std::optional<Bytes> readFile(const Path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error || size > kLargestFile)
        return std::nullopt;
    const Stream stream(std::fopen(file.c_str(), "rb"));
    Bytes content(size);
    if (!stream || (size > 0 && std::fread(content.data(), size, 1, stream.get()) != 1))
        return std::nullopt;
    return content;
}

bool writeFile(const Path& file, ByteView content) {
    if (!writeAndSync(stagedName(file), content) || !moveFile(stagedName(file), file)) {
        removeFile(stagedName(file));
        return false;
    }
    syncFolderOf(file);
    return true;
}

bool removeFile(const Path& file) {
    if (!fileExists(file))
        return true;
    std::error_code error;
    fs::remove(file, error);
    if (error)
        logError("cannot remove {}: {}", file.string(), error.message());
    return !error;
}

FileTransaction::~FileTransaction() {
    // Backups first: `recover` reads a staged file beside backups as a commit to undo.
    for (const Path& file : files_)
        removeFile(backupName(file));
    for (const Path& file : files_)
        removeFile(stagedName(file));
}

bool FileTransaction::stage(const Path& file, ByteView content) {
    // An earlier commit may still be waiting to be undone, and its backups have the names that ours will.
    if (files_.empty() && !recover(file.parent_path()))
        return false;
    files_.push_back(file);
    const bool written = writeAndSync(stagedName(file), content);
    // What part of it was written must never be committed.
    if (!written)
        removeFile(stagedName(file));
    return written;
}

bool FileTransaction::commit(const std::function<bool()>& confirm) {
    if (!std::ranges::all_of(files_, backUp))
        return false;
    const auto unmoved =
        std::ranges::find_if_not(files_, [](const Path& file) { return moveFile(stagedName(file), file); });
    if (!files_.empty())
        syncFolderOf(files_.front());
    if (unmoved == files_.end() && confirm())
        return true;

    // A staged file, even an empty one, tells `recover` to finish the undoing if it is cut short.
    if (!files_.empty())
        writeAndSync(stagedName(files_.back()), {});
    const auto undo = [](const Path& file) {
        return fileExists(backupName(file)) ? moveFile(backupName(file), file) : removeFile(file);
    };
    // A backup that cannot come back now is the only copy, and must outlive the transaction.
    if (!std::all_of(files_.begin(), unmoved, undo))
        files_.clear();
    return false;
}

bool FileTransaction::recover(const Path& folder) {
    const std::vector<Path> staged = filesWithCompanion(folder, kStagedSuffix);
    for (const Path& file : filesWithCompanion(folder, kBackupSuffix)) {
        // With nothing left staged every rename was done, and the new versions stand.
        if (!staged.empty() && !moveFile(backupName(file), file))
            return false;
        removeFile(backupName(file));
    }
    for (const Path& file : staged)
        removeFile(stagedName(file));
    return true;
}

} // namespace quendrow

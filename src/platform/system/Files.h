#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace quendrow {

using Path = std::filesystem::path;
using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

bool fileExists(const Path& file);

/// The whole of a regular file, or nothing when it cannot be read.
std::optional<Bytes> readFile(const Path& file);

/// Replaces a file whole or not at all. A failure is logged.
[[nodiscard]] bool writeFile(const Path& file, ByteView content);

/// True when the file is gone, whether or not it was there. A failure is logged.
bool removeFile(const Path& file);

/// Replaces several files of one folder together. Until `commit` succeeds the earlier versions stay
/// whole, and whatever was staged is removed when the transaction is dropped. A folder has one at a time.
class FileTransaction {
public:
    FileTransaction() = default;
    FileTransaction(const FileTransaction&) = delete;
    FileTransaction& operator=(const FileTransaction&) = delete;
    ~FileTransaction();

    /// Writes and syncs the new content under a temporary name.
    [[nodiscard]] bool stage(const Path& file, ByteView content);

    /// Renames the staged files into place and then runs `confirm`. If a rename fails or `confirm` says
    /// no, the earlier versions come back, at the latest with `recover`.
    [[nodiscard]] bool commit(const std::function<bool()>& confirm);

    /// Tidies up after a process that was killed: a half-done commit is undone and temporary files go.
    /// False when an earlier version cannot be brought back yet; it is kept for the next try.
    static bool recover(const Path& folder);

private:
    std::vector<Path> files_;
};

} // namespace quendrow

#pragma once

#include <functional>
#include <string_view>

namespace quendrow {

/// For as long as it lives, is asked before each call with which this thread changes the disk: those of the
/// app's own files and those of SQLite.
class DiskCalls {
public:
    /// Gets the C function's name, and says whether the call is to fail.
    using Fails = std::function<bool(std::string_view call)>;

    explicit DiskCalls(Fails fails);
    DiskCalls(const DiskCalls&) = delete;
    DiskCalls& operator=(const DiskCalls&) = delete;
    ~DiskCalls();

private:
    Fails fails_;
};

} // namespace quendrow

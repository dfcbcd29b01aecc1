#pragma once

#include "platform/system/Files.h"
#include "platform/system/HostActivity.h"

namespace quendrow {

/// The desktop's stand-in for the host: no advertising, and sharing a picture prints where it is.
class DesktopActivity final : public HostActivity {
public:
    explicit DesktopActivity(Path exportFolder) : exportFolder_(std::move(exportFolder)) {}

    /// Creates the folder that exports go into, so that nothing appears there until the first one.
    std::optional<std::string> getPath() override;
    void handOver(const std::string& path) override;

private:
    Path exportFolder_;
};

} // namespace quendrow

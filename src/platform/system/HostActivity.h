#pragma once

#include <optional>
#include <string>

namespace quendrow {

/// What the app asks of the program that hosts it: advertising, and passing on an exported picture.
/// The advertising calls do nothing unless a host says otherwise.
class HostActivity {
public:
    virtual ~HostActivity() = default;

    virtual void initAdlib() {}
    virtual void showAdView() {}
    virtual void hideAdView() {}
    /// Asks for a full-screen advertisement.
    virtual void loadIS() {}
    /// 1 while a painting scene is up, else 0.
    virtual void adstatus(unsigned /*value*/) {}

    /// The folder under which exported pictures go, if the host has one.
    virtual std::optional<std::string> getPath() = 0;
    /// Hands over the full path of an exported picture, for sharing.
    virtual void handOver(const std::string& path) = 0;
};

} // namespace quendrow

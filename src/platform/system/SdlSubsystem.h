#pragma once

#include <SDL.h>

namespace quendrow {

/// Keeps one part of SDL running, if it could be started.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 flag) : flag_(flag), running_(SDL_InitSubSystem(flag) == 0) {}
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem() {
        if (running_)
            SDL_QuitSubSystem(flag_);
    }

    bool running() const { return running_; }

private:
    Uint32 flag_;
    bool running_;
};

} // namespace quendrow

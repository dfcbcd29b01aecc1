#pragma once

#include <string>

namespace quendrow {

/// Plays sounds from the assets by name. A sound that cannot be played is silence.
class Audio {
public:
    virtual ~Audio() = default;

    virtual void playEffect(const std::string& name) = 0;
    /// Loops for good, at a volume from 0 to 1.
    virtual void playMusic(const std::string& name, float volume) = 0;
    /// Both act on the music first and then on the effects.
    virtual void pause() = 0;
    virtual void resume() = 0;
};

} // namespace quendrow

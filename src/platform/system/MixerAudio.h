#pragma once

#include "platform/system/Audio.h"
#include "platform/system/Files.h"
#include "platform/system/Owned.h"
#include "platform/system/SdlSubsystem.h"

#include <SDL_mixer.h>

#include <map>

namespace quendrow {

/// Sound through SDL2_mixer. Without a sound device it says so once and stays silent.
class MixerAudio final : public Audio {
public:
    explicit MixerAudio(Path assetFolder);
    ~MixerAudio() override;

    void playEffect(const std::string& name) override;
    void playMusic(const std::string& name, float volume) override;
    void pause() override;
    void resume() override;

private:
    Path assetFolder_;
    SdlSubsystem subsystem_{SDL_INIT_AUDIO};
    bool open_ = false;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> effects_; // Null for one that would not load.
    Owned<Mix_Music, Mix_FreeMusic> music_;
};

} // namespace quendrow

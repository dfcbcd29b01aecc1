/*
 * Plays cached effects and one looping piece of music through SDL2_mixer. The constructor tries
 * once to open the device, and the other methods return early if that failed. Effects stay loaded
 * by name until destruction, while new music replaces the piece before it.
 */
#include "platform/system/MixerAudio.h"

#include "platform/system/Log.h"

namespace quendrow {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kAnyChannel = -1;
constexpr int kAllChannels = -1;
constexpr int kForever = -1;

Mix_Chunk* loadEffect(const Path& file) {
    // Opened here, because the mixer forgets to close a file whose format it does not know.
    const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromFile(file.c_str(), "rb"));
    // SDL_FALSE leaves closing to `stream`, so the file is closed once, whether or not it loads.
    return stream ? Mix_LoadWAV_RW(stream.get(), SDL_FALSE) : nullptr;
}

template <class Sound>
Sound* reportMissing(Sound* sound, const Path& file) {
    if (!sound)
        logError("missing or broken sound {}", file.string());
    return sound;
}

} // namespace

MixerAudio::MixerAudio(Path assetFolder) : assetFolder_(std::move(assetFolder)) {
    open_ = subsystem_.running() && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
    if (!open_)
        logError("no sound device, carrying on in silence ({})", SDL_GetError());
}

MixerAudio::~MixerAudio() {
    if (!open_)
        return;
    // Sounds are freed while the mixer is still open; left to the members' own destructors, that
    // would happen after Mix_CloseAudio.
    effects_.clear();
    music_.reset();
    Mix_CloseAudio();
    Mix_Quit();
}

void MixerAudio::playEffect(const std::string& name) {
    if (!open_)
        return;
    const Path file = assetFolder_ / name;
    // The entry stays even when loading fails, so a broken effect is logged at its first use and
    // not read again.
    const auto [entry, isNew] = effects_.try_emplace(name);
    if (isNew)
        entry->second.reset(reportMissing(loadEffect(file), file));
    if (entry->second)
        Mix_PlayChannel(kAnyChannel, entry->second.get(), 0);
}

void MixerAudio::playMusic(const std::string& name, float volume) {
    if (!open_)
        return;
    const Path file = assetFolder_ / name;
    music_.reset(reportMissing(Mix_LoadMUS(file.c_str()), file));
    if (music_)
        Mix_PlayMusic(music_.get(), kForever);
    // A volume of 0.5 gives 64 of the mixer's 128.
    Mix_VolumeMusic(static_cast<int>(volume * MIX_MAX_VOLUME));
}

void MixerAudio::pause() {
    if (!open_)
        return;
    Mix_PauseMusic();
    Mix_Pause(kAllChannels);
}

void MixerAudio::resume() {
    if (!open_)
        return;
    Mix_ResumeMusic();
    Mix_Resume(kAllChannels);
}

} // namespace quendrow

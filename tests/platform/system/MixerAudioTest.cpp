/*
 * Plays music and effects through SDL_mixer on a driver chosen by an environment variable, and
 * asks the mixer itself what is playing or paused. The variable must be set before a MixerAudio is
 * made, because SDL reads it when it opens the device.
 */
#include "platform/system/MixerAudio.h"

#include "scenes/shell/SoundKind.h"
#include "support/Matchers.h"
#include "support/Sandbox.h"

namespace quendrow {
namespace {

constexpr const char* kTune = "s_morvekbgm.mp3";

TEST(MixerAudio, PlaysPausesAndResumesTheRealSounds) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const LogCapture log;
    MixerAudio audio(assetFolder());
    audio.playMusic(kTune, 0.5f);
    EXPECT_TRUE(Mix_PlayingMusic());
    // A volume of -1 asks for the current one without changing it.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);

    // The tune as an effect, because the real ones could be over before a slow machine looks.
    audio.playEffect(kTune);
    audio.pause();
    EXPECT_TRUE(Mix_PausedMusic() && Mix_Paused(0));
    audio.resume();
    EXPECT_FALSE(Mix_PausedMusic() || Mix_Paused(0));

    // The empty log shows that the file of each kind up to Magic was found and could be decoded.
    for (int kind = 0; kind <= static_cast<int>(SoundKind::Magic); ++kind)
        audio.playEffect(soundFile(static_cast<SoundKind>(kind)));
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST(MixerAudio, WhatCannotBePlayedIsSilenceAndIsLoggedOnce) {
    const TempFolder assets;
    assets.put("broken.mp3", bytesOf("not a sound"));
    const auto logOnDriver = [&](const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        const LogCapture log;
        MixerAudio audio(assets.path());
        audio.playMusic("absent.mp3", 1);
        audio.playEffect("broken.mp3");
        // The second try with the same broken file must not add a second line.
        audio.playEffect("broken.mp3");
        audio.pause();
        audio.resume();
        return log.lines;
    };
    EXPECT_THAT(logOnDriver("dummy"), ElementsAre(HasSubstr("absent.mp3"), HasSubstr("broken.mp3")));
    // No driver has this name, so the device cannot be opened. That gives one line, and the two
    // bad files are not reported on top of it.
    EXPECT_THAT(logOnDriver("none"), ElementsAre(HasSubstr("no sound device")));
}

} // namespace
} // namespace quendrow

#pragma once
// The seam between the audio facade (SimpleAudioEngine) and what makes sound. The facade hands the backend
// resolved full paths and the ids it chose; the backend plays, tracks its voices and ends them. Two
// implementations: RecordingAudioBackend (tests, headless: records, ends one-shots by game time) and
// MixerAudioBackend (desktop, SDL_mixer). Game thread only.
#include <string>

namespace eng {

// The id playEffect returns when nothing could be played; stopping or pausing it is harmless.
inline constexpr unsigned kInvalidAudioId = 0xFFFFFFFFu;
// Effects that may sound at once; a play beyond this fails.
inline constexpr int kMaxEffectVoices = 32;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Loads `fullPath` into the effect cache; false when it cannot be decoded.
    virtual bool preloadEffect(const std::string& fullPath) = 0;
    // Stops the voices of `fullPath` and drops it from the cache.
    virtual void unloadEffect(const std::string& fullPath) = 0;
    // Drops from the cache every effect no voice is sounding (a paused voice counts as sounding); a later
    // play decodes it again.
    virtual void releaseIdleEffects() = 0;
    // Starts voice `id` (fresh, non-zero) on `fullPath`; pitch 1 normal, pan -1..1, gain 0..1 (before the
    // effects volume). False when it cannot be played (undecodable, no voice free).
    virtual bool playEffect(unsigned id, const std::string& fullPath, bool loop, float pitch, float pan,
                            float gain) = 0;
    // On voice `id`; unknown or finished ids are ignored.
    virtual void stopEffect(unsigned id) = 0;
    virtual void pauseEffect(unsigned id) = 0;
    virtual void resumeEffect(unsigned id) = 0;
    // On every effect voice, never the music.
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void stopAllEffects() = 0;
    // True while voice `id` exists and has not ended or been stopped (a paused voice counts as playing).
    virtual bool isEffectPlaying(unsigned id) const = 0;
    // The volume (0..1) every effect's gain is multiplied by, also for voices already sounding.
    virtual void setEffectsVolume(float volume) = 0;

    // Replaces the music with `fullPath`, once or looped; false when it cannot be played, leaving the old
    // music as it was.
    virtual bool playMusic(const std::string& fullPath, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    // True while music sounds (not paused, not ended, not stopped).
    virtual bool isMusicPlaying() const = 0;
    // The music volume, 0..1, independent of the effects volume.
    virtual void setMusicVolume(float volume) = 0;

    // Moves the backend's time on by `dt` seconds of game time (once per frame); a backend that plays in
    // real time ignores it.
    virtual void advance(double dt) = 0;
};

} // namespace eng

#pragma once
// The game's audio facade: sound effects (many voices, each with an id) and one background music track.
// File names are resolved through FileUtils. A file that is missing or cannot be played makes no sound,
// logs one line naming it and gives kInvalidAudioId. "All effects" calls never touch the music; new music
// replaces the old. Game thread only.
#include "platform/audio/AudioBackend.h"

#include <memory>
#include <string>

namespace eng {

class SimpleAudioEngine {
public:
    // The process-wide instance, with a RecordingAudioBackend until setBackend installs another.
    static SimpleAudioEngine* getInstance();
    // Stops everything and destroys the instance; the next getInstance() makes a fresh one.
    static void end();

    SimpleAudioEngine(const SimpleAudioEngine&) = delete;
    SimpleAudioEngine& operator=(const SimpleAudioEngine&) = delete;
    ~SimpleAudioEngine();

    // Installs `backend` (nullptr: a new RecordingAudioBackend), after stopping all sound on the old one.
    // The volumes carry over to the new backend.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    // The backend in use (never null; owned by the engine).
    AudioBackend* getBackend() const { return backend_.get(); }
    // Moves the backend's game time on by `dt` seconds; the frame loop calls it once per frame.
    void update(double dt);

    // --- effects ---

    // Plays `file` once or looped; returns the effect id (non-zero, increasing), or kInvalidAudioId when the
    // file cannot be played. Pitch (1 normal; also scales the length) is clamped to 0.5..2, pan (-1 left,
    // 1 right) to -1..1, gain to 0..1.
    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1, float pan = 0, float gain = 1);
    // Stops, pauses or resumes effect `id`; unknown, finished and invalid ids are ignored.
    void stopEffect(unsigned id);
    void pauseEffect(unsigned id);
    void resumeEffect(unsigned id);
    // On every effect, never on the music.
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    // True while effect `id` has not ended or been stopped (paused counts as playing).
    bool isEffectPlaying(unsigned id) const;
    // Sets the effects volume, clamped to 0..1; it multiplies each effect's gain, also of playing effects.
    void setEffectsVolume(float volume);
    // The effects volume; 1 until set.
    float getEffectsVolume() const { return effectsVolume_; }
    // Decodes `file` ahead of its first play; logs and does nothing when it cannot.
    void preloadEffect(const std::string& file);
    // Stops the voices of `file` and drops its decoded data.
    void unloadEffect(const std::string& file);
    // Drops the decoded data of every effect not sounding now; the engine calls it when a scene is left.
    void releaseIdleEffects();

    // --- background music ---

    // Replaces the current music with `file`, once or looped. A file that cannot be played logs one line and
    // leaves the current music as it was.
    void playBackgroundMusic(const std::string& file, bool loop = false);
    // Stops the music (`releaseData` is accepted for the familiar shape; nothing is cached to release).
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // True while music sounds: not paused, stopped or ended.
    bool isBackgroundMusicPlaying() const;
    // Sets the music volume, clamped to 0..1.
    void setBackgroundMusicVolume(float volume);
    // The music volume; 1 until set.
    float getBackgroundMusicVolume() const { return musicVolume_; }

private:
    SimpleAudioEngine();
    std::string resolve(const std::string& file, const char* what) const;

    std::unique_ptr<AudioBackend> backend_;
    unsigned nextId_ = 1;
    float effectsVolume_ = 1;
    float musicVolume_ = 1;
};

} // namespace eng

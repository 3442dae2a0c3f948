#pragma once
// The backend of tests and headless runs: makes no sound, records every call with the game time it came
// at, and plays voices against game time (advance): a one-shot effect or music ends by itself once its
// length has passed; a looped one never ends. Lengths come from SoundLengths. Game thread only.
#include "platform/audio/AudioBackend.h"
#include "platform/audio/SoundLengths.h"

#include <string>
#include <vector>

namespace eng {

class RecordingAudioBackend : public AudioBackend {
public:
    // What was asked of the backend, or what happened by itself (Ended, MusicEnded).
    enum class Op {
        PlayEffect, StopEffect, PauseEffect, ResumeEffect, PauseAllEffects, ResumeAllEffects, StopAllEffects,
        EffectEnded, EffectsVolume, Preload, Unload,
        PlayMusic, StopMusic, PauseMusic, ResumeMusic, MusicEnded, MusicVolume,
    };
    struct Event {
        Op op;
        double time;          // game time in seconds since the backend was made
        unsigned id = 0;      // effect id (effect ops)
        std::string file;     // full path (play, preload, unload, ended)
        bool loop = false;    // play ops
        float value = 0;      // volume for the volume ops; gain for PlayEffect
        bool accepted = true; // false when a play failed
    };
    // One sounding (or paused) effect.
    struct Voice {
        unsigned id;
        std::string file;
        bool loop;
        float pitch, pan, gain;
        bool paused;
        double length;        // seconds at pitch 1
        double position;      // seconds played (scaled by pitch), within one loop for looped voices
        double startTime;
    };

    // --- AudioBackend ---
    bool preloadEffect(const std::string& fullPath) override;
    void unloadEffect(const std::string& fullPath) override;
    void releaseIdleEffects() override;
    bool playEffect(unsigned id, const std::string& fullPath, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(unsigned id) override;
    void pauseEffect(unsigned id) override;
    void resumeEffect(unsigned id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;
    bool isEffectPlaying(unsigned id) const override;
    void setEffectsVolume(float volume) override;
    bool playMusic(const std::string& fullPath, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;
    // Moves game time on: unpaused voices advance by dt × pitch; one-shots that reach their length end
    // (EffectEnded / MusicEnded recorded at the new time).
    void advance(double dt) override;

    // --- what tests look at ---

    // Every event so far, in order.
    const std::vector<Event>& events() const { return events_; }
    // Forgets the recorded events (voices and time stay).
    void clearEvents() { events_.clear(); }
    // False: events are no longer kept (voices and time still are), so a long run stays small.
    void setKeepEvents(bool keep) { keepEvents_ = keep; }
    // The file names (last path component) of every accepted PlayEffect since the last clearEvents.
    std::vector<std::string> playedEffectNames() const;
    // The effects sounding or paused now, in the order they started.
    const std::vector<Voice>& playingEffects() const { return voices_; }
    // The effect voice `id`, or nullptr when it is not playing.
    const Voice* findEffect(unsigned id) const;
    // The music file (full path) set up now, playing or paused; "" when none.
    const std::string& musicFile() const { return music_.file; }
    // True when music is set up and paused.
    bool isMusicPaused() const { return !music_.file.empty() && music_.paused; }
    bool isMusicLooping() const { return music_.loop; }
    float effectsVolume() const { return effectsVolume_; }
    float musicVolume() const { return musicVolume_; }
    // Game time in seconds since the backend was made.
    double time() const { return time_; }
    // The lengths used; tests may set lengths by hand.
    SoundLengths& lengths() { return lengths_; }

private:
    void record(Op op, unsigned id = 0, const std::string& file = "", bool loop = false, float value = 0,
                bool accepted = true);
    Voice* find(unsigned id);

    std::vector<Event> events_;
    std::vector<Voice> voices_;
    struct Music {
        std::string file;
        bool loop = false;
        bool paused = false;
        double length = 0;
        double position = 0;
    } music_;
    SoundLengths lengths_;
    double time_ = 0;
    bool keepEvents_ = true;
    float effectsVolume_ = 1;
    float musicVolume_ = 1;
};

} // namespace eng

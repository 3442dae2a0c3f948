#pragma once
// An audio backend that passes every call to another one and writes one "sound:" line for each play, stop,
// pause, resume and volume change of effects and music, so a run's log says what was heard:
//   sound: playEffect Tap.mp3 loop=0 id=3          (" failed" appended when nothing could play)
//   sound: stopEffect id=3 | pauseEffect id=3 | resumeEffect id=3
//   sound: pauseAllEffects | resumeAllEffects | stopAllEffects
//   sound: effectsVolume 0.5
//   sound: playMusic Bed_Sleep2_Idle.mp3 loop=1   (" failed" appended likewise)
//   sound: stopMusic | pauseMusic | resumeMusic
//   sound: musicVolume 1
// Files are named by their path inside the asset directory (the full path when outside it). Preloads,
// unloads and the backend's own time are passed on unlogged. Game thread only.
#include "platform/audio/AudioBackend.h"

#include <functional>
#include <memory>
#include <string>

class LoggingAudioBackend : public eng::AudioBackend {
public:
    // Wraps `inner` (required); `assetDir` is stripped from file names; `line` receives each line.
    LoggingAudioBackend(std::unique_ptr<eng::AudioBackend> inner, std::string assetDir,
                        std::function<void(const std::string&)> line);

    bool preloadEffect(const std::string& fullPath) override;
    void unloadEffect(const std::string& fullPath) override;
    void releaseIdleEffects() override;
    bool playEffect(unsigned id, const std::string& fullPath, bool loop, float pitch, float pan,
                    float gain) override;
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
    void advance(double dt) override;

private:
    std::string shortName(const std::string& fullPath) const;
    void say(const std::string& text) const { line_("sound: " + text); }

    std::unique_ptr<eng::AudioBackend> inner_;
    std::string assetDir_;
    std::function<void(const std::string&)> line_;
};

#pragma once
// The desktop backend: plays through SDL_mixer (MP3 and what else the mixer decodes) in real time.
// Effects get mixer channels; pitch is ignored. Game thread only.
#include "platform/audio/AudioBackend.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace eng {

class MixerAudioBackend : public AudioBackend {
public:
    // Opens the audio device (44.1 kHz stereo) with MP3 support; nullptr, logged, when it cannot.
    static std::unique_ptr<MixerAudioBackend> create();
    // Stops all sound and closes the device.
    ~MixerAudioBackend() override;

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
    // The device plays in real time: nothing to do.
    void advance(double) override {}

private:
    MixerAudioBackend() = default;
    Mix_Chunk* load(const std::string& fullPath);
    int channelOf(unsigned id) const;
    void applyVolume(int channel);

    struct ChunkDeleter { void operator()(Mix_Chunk* chunk) const; };
    struct MusicDeleter { void operator()(Mix_Music* music) const; };
    struct Channel {
        unsigned id = 0;       // 0: free
        float gain = 1;
        std::string file;
    };

    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks_;
    std::unique_ptr<Mix_Music, MusicDeleter> music_;
    std::vector<Channel> channels_;
    float effectsVolume_ = 1;
    float musicVolume_ = 1;
    bool initedSdlAudio_ = false;
};

} // namespace eng

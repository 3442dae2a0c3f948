/*
 * Plays effects and music through SDL_mixer. Decoded effects are cached by path, and a table with
 * one entry per mixer channel records which voice id, gain and file was last started there. Calls
 * that name a voice look its id up in that table and then act on the channel. An entry outlives a
 * voice that ends by itself, so the mixer is asked whether the channel is still in use. Music is a
 * single separate stream with its own volume.
 */
#include "platform/audio/MixerAudioBackend.h"

#include "platform/base/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// The mixer leaks its file handle when a file cannot be decoded; own the handle here instead.
Mix_Chunk* loadChunk(const std::string& fullPath)
{
    SDL_RWops* rw = SDL_RWFromFile(fullPath.c_str(), "rb");
    if (!rw)
        return nullptr;
    // The 0 leaves the handle open, so the close below is the only one, whether decoding worked or
    // not.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 0);
    SDL_RWclose(rw);
    return chunk;
}

// Maps 0..1 to the mixer's 0..128, so 0.5 gives 64; values outside the range are clamped.
int mixerVolume(float v) { return int(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

} // namespace

void MixerAudioBackend::ChunkDeleter::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
void MixerAudioBackend::MusicDeleter::operator()(Mix_Music* music) const { Mix_FreeMusic(music); }

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::create()
{
    std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            logTagged(LogPriority::Warn, "audio", "cannot start SDL audio: %s", SDL_GetError());
            return nullptr;
        }
        // Remembers that this object started SDL audio, so that it doesn't shut down a subsystem
        // someone else started.
        backend->initedSdlAudio_ = true;
    }
    // A missing MP3 decoder is only logged; other formats can still play.
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0)
        logTagged(LogPriority::Warn, "audio", "the mixer has no MP3 decoder: %s", Mix_GetError());
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        logTagged(LogPriority::Warn, "audio", "cannot open the audio device: %s", Mix_GetError());
        if (backend->initedSdlAudio_)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // Returning nullptr destroys `backend`; clearing the flag keeps its destructor from
        // quitting the subsystem a second time.
        backend->initedSdlAudio_ = false;
        return nullptr;
    }
    // Sized by what the mixer really allocated, so an index in channels_ is the mixer's channel
    // number.
    backend->channels_.resize(size_t(Mix_AllocateChannels(kMaxEffectVoices)));
    return backend;
}

MixerAudioBackend::~MixerAudioBackend()
{
    // Channels and music must be silent before their data is freed.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    // Freed by hand because the members' own destructors would run only after Mix_CloseAudio.
    music_.reset();
    chunks_.clear();
    Mix_CloseAudio();
    if (initedSdlAudio_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::load(const std::string& fullPath)
{
    if (auto it = chunks_.find(fullPath); it != chunks_.end())
        return it->second.get();
    Mix_Chunk* chunk = loadChunk(fullPath);
    if (!chunk)
        return nullptr;
    chunks_.emplace(fullPath, std::unique_ptr<Mix_Chunk, ChunkDeleter>(chunk));
    return chunk;
}

// Returns the channel sounding voice `id`, or -1. Id 0 marks a free entry, so it must never match.
// Mix_Playing also counts paused channels, which lets a paused voice be resumed or stopped.
int MixerAudioBackend::channelOf(unsigned id) const
{
    if (id == 0 || id == kInvalidAudioId)
        return -1;
    for (size_t ch = 0; ch < channels_.size(); ++ch)
        if (channels_[ch].id == id)
            return Mix_Playing(int(ch)) ? int(ch) : -1;
    return -1;
}

void MixerAudioBackend::applyVolume(int channel)
{
    // Gain and effects volume multiply: 0.5 and 0.5 give 0.25, which is mixer volume 32.
    Mix_Volume(channel, mixerVolume(channels_[size_t(channel)].gain * effectsVolume_));
}

bool MixerAudioBackend::preloadEffect(const std::string& fullPath) { return load(fullPath) != nullptr; }

void MixerAudioBackend::unloadEffect(const std::string& fullPath)
{
    // Voices are halted before the erase below frees the samples they read from.
    for (size_t ch = 0; ch < channels_.size(); ++ch) {
        if (channels_[ch].id != 0 && channels_[ch].file == fullPath) {
            Mix_HaltChannel(int(ch));
            channels_[ch] = Channel{};
        }
    }
    chunks_.erase(fullPath);
}

void MixerAudioBackend::releaseIdleEffects()
{
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        bool sounding = false;
        for (size_t ch = 0; ch < channels_.size() && !sounding; ++ch)
            sounding = channels_[ch].id != 0 && channels_[ch].file == it->first && Mix_Playing(int(ch));
        it = sounding ? std::next(it) : chunks_.erase(it);
    }
}

bool MixerAudioBackend::playEffect(unsigned id, const std::string& fullPath, bool loop, float, float pan, float gain)
{
    Mix_Chunk* chunk = load(fullPath);
    if (!chunk)
        return false;
    const int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    // With -1 the mixer picks a free channel, or fails when there is none. A channel beyond the
    // table couldn't be tracked, so it is halted again.
    if (ch < 0 || size_t(ch) >= channels_.size()) {
        if (ch >= 0)
            Mix_HaltChannel(ch);
        return false;
    }
    // Must come before applyVolume, which reads the gain from this entry. It also replaces the id
    // of the voice that ended here, so that id is no longer found.
    channels_[size_t(ch)] = Channel{id, gain, fullPath};
    applyVolume(ch);
    const float p = std::clamp(pan, -1.0f, 1.0f);
    // Panning only lowers the far side: pan 0.5 gives left 128 and right 255, pan 0 gives 255 on
    // both.
    Mix_SetPanning(ch, Uint8(std::lround(255 * std::min(1.0f, 1 - p))), Uint8(std::lround(255 * std::min(1.0f, 1 + p))));
    return true;
}

void MixerAudioBackend::stopEffect(unsigned id)
{
    const int ch = channelOf(id);
    if (ch < 0)
        return;
    Mix_HaltChannel(ch);
    channels_[size_t(ch)] = Channel{};
}

void MixerAudioBackend::pauseEffect(unsigned id)
{
    if (const int ch = channelOf(id); ch >= 0)
        Mix_Pause(ch);
}

void MixerAudioBackend::resumeEffect(unsigned id)
{
    if (const int ch = channelOf(id); ch >= 0)
        Mix_Resume(ch);
}

// Channel -1 addresses every effect channel; the music has its own calls, so it is never touched here.
void MixerAudioBackend::pauseAllEffects() { Mix_Pause(-1); }
void MixerAudioBackend::resumeAllEffects() { Mix_Resume(-1); }

void MixerAudioBackend::stopAllEffects()
{
    Mix_HaltChannel(-1);
    std::fill(channels_.begin(), channels_.end(), Channel{});
}

bool MixerAudioBackend::isEffectPlaying(unsigned id) const { return channelOf(id) >= 0; }

void MixerAudioBackend::setEffectsVolume(float volume)
{
    // Kept for later plays as well; the loop below updates the voices already started from their
    // own gains, so repeated changes don't add up.
    effectsVolume_ = volume;
    for (size_t ch = 0; ch < channels_.size(); ++ch)
        if (channels_[ch].id != 0)
            applyVolume(int(ch));
}

bool MixerAudioBackend::playMusic(const std::string& fullPath, bool loop)
{
    Mix_Music* raw = Mix_LoadMUS(fullPath.c_str());
    if (!raw)
        return false;
    std::unique_ptr<Mix_Music, MusicDeleter> next(raw);
    Mix_HaltMusic();
    if (Mix_PlayMusic(next.get(), loop ? -1 : 0) != 0)
        return false;
    // Frees the previous music, which was halted above and is no longer in use.
    music_ = std::move(next);
    Mix_VolumeMusic(mixerVolume(musicVolume_));
    return true;
}

void MixerAudioBackend::stopMusic()
{
    Mix_HaltMusic();
    music_.reset();
}

void MixerAudioBackend::pauseMusic() { Mix_PauseMusic(); }
void MixerAudioBackend::resumeMusic() { Mix_ResumeMusic(); }
// Mix_PlayingMusic stays true while paused, hence the separate pause check.
bool MixerAudioBackend::isMusicPlaying() const { return music_ && Mix_PlayingMusic() && !Mix_PausedMusic(); }

void MixerAudioBackend::setMusicVolume(float volume)
{
    musicVolume_ = volume;
    Mix_VolumeMusic(mixerVolume(volume));
}

} // namespace eng

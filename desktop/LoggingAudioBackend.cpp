/*
 * Decorates an audio backend so that a run's log shows the sound calls made on it. The two play
 * calls go to the wrapped backend first, since their line reports the result that comes back;
 * stops, pauses, resumes and volume changes write their line first and are then passed on.
 * Queries, loading, unloading and time go straight through, so playback state lives only in the
 * wrapped backend.
 */
#include "desktop/LoggingAudioBackend.h"

#include <cstdio>

namespace {

// %g drops trailing zeros: 0.5 gives "0.5" and 1 gives "1". It keeps six significant digits, so
// the longest result fits the buffer easily.
std::string volumeText(float volume)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", double(volume));
    return text;
}

// `id` is a ready-made piece of text, empty for music: ("Tap.mp3", false, " id=3", false) gives
// "Tap.mp3 loop=0 id=3 failed".
std::string playText(const std::string& name, bool loop, const std::string& id, bool played)
{
    return name + " loop=" + (loop ? "1" : "0") + id + (played ? "" : " failed");
}

} // namespace

LoggingAudioBackend::LoggingAudioBackend(std::unique_ptr<eng::AudioBackend> inner, std::string assetDir,
                                         std::function<void(const std::string&)> line)
    : inner_(std::move(inner)), assetDir_(std::move(assetDir)), line_(std::move(line))
{
    // With the slash at its end the prefix matches whole directory names only: "/pack/" does not
    // match "/packs/a.mp3". An empty directory stays empty, since "/" would cut the root off
    // absolute paths.
    if (!assetDir_.empty() && assetDir_.back() != '/')
        assetDir_ += '/';
}

std::string LoggingAudioBackend::shortName(const std::string& fullPath) const
{
    // rfind from position 0 can match only at the start, which makes it a prefix test.
    if (!assetDir_.empty() && fullPath.rfind(assetDir_, 0) == 0)
        return fullPath.substr(assetDir_.size());
    return fullPath;
}

bool LoggingAudioBackend::preloadEffect(const std::string& fullPath)
{
    return inner_->preloadEffect(fullPath);
}

void LoggingAudioBackend::unloadEffect(const std::string& fullPath)
{
    inner_->unloadEffect(fullPath);
}

void LoggingAudioBackend::releaseIdleEffects()
{
    inner_->releaseIdleEffects();
}

bool LoggingAudioBackend::playEffect(unsigned id, const std::string& fullPath, bool loop, float pitch, float pan,
                                     float gain)
{
    // The wrapped backend gets the full path; the short name is for the line alone.
    const bool played = inner_->playEffect(id, fullPath, loop, pitch, pan, gain);
    say("playEffect " + playText(shortName(fullPath), loop, " id=" + std::to_string(id), played));
    return played;
}

void LoggingAudioBackend::stopEffect(unsigned id)
{
    say("stopEffect id=" + std::to_string(id));
    inner_->stopEffect(id);
}

void LoggingAudioBackend::pauseEffect(unsigned id)
{
    say("pauseEffect id=" + std::to_string(id));
    inner_->pauseEffect(id);
}

void LoggingAudioBackend::resumeEffect(unsigned id)
{
    say("resumeEffect id=" + std::to_string(id));
    inner_->resumeEffect(id);
}

void LoggingAudioBackend::pauseAllEffects()
{
    say("pauseAllEffects");
    inner_->pauseAllEffects();
}

void LoggingAudioBackend::resumeAllEffects()
{
    say("resumeAllEffects");
    inner_->resumeAllEffects();
}

void LoggingAudioBackend::stopAllEffects()
{
    say("stopAllEffects");
    inner_->stopAllEffects();
}

bool LoggingAudioBackend::isEffectPlaying(unsigned id) const
{
    return inner_->isEffectPlaying(id);
}

void LoggingAudioBackend::setEffectsVolume(float volume)
{
    say("effectsVolume " + volumeText(volume));
    inner_->setEffectsVolume(volume);
}

bool LoggingAudioBackend::playMusic(const std::string& fullPath, bool loop)
{
    const bool played = inner_->playMusic(fullPath, loop);
    say("playMusic " + playText(shortName(fullPath), loop, "", played));
    return played;
}

void LoggingAudioBackend::stopMusic()
{
    say("stopMusic");
    inner_->stopMusic();
}

void LoggingAudioBackend::pauseMusic()
{
    say("pauseMusic");
    inner_->pauseMusic();
}

void LoggingAudioBackend::resumeMusic()
{
    say("resumeMusic");
    inner_->resumeMusic();
}

bool LoggingAudioBackend::isMusicPlaying() const
{
    return inner_->isMusicPlaying();
}

void LoggingAudioBackend::setMusicVolume(float volume)
{
    say("musicVolume " + volumeText(volume));
    inner_->setMusicVolume(volume);
}

void LoggingAudioBackend::advance(double dt)
{
    inner_->advance(dt);
}

/*
 * Simulates playback as plain data: a list of effect voices and one music slot, moved along by a
 * clock that advance() alone turns. A play call first asks lengths_ for the duration and is
 * refused without one. Control calls log an event at the current time, then change the state they
 * name. Sounds that run out are removed inside advance(), so the playing queries change only
 * through that or an explicit call.
 */
#include "platform/audio/RecordingAudioBackend.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Game time accumulates in doubles; a one-shot whose length is a whole number of frames must end on that
// frame, not one later.
constexpr double kEndTolerance = 1e-6;

// "sfx/hit.mp3" gives "hit.mp3"; a path without a slash comes back whole.
std::string baseName(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

void RecordingAudioBackend::record(Op op, unsigned id, const std::string& file, bool loop, float value, bool accepted)
{
    // With keepEvents_ off the event is dropped, but callers still change voices and time as
    // usual.
    if (keepEvents_)
        events_.push_back({op, time_, id, file, loop, value, accepted});
}

RecordingAudioBackend::Voice* RecordingAudioBackend::find(unsigned id)
{
    auto it = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
    return it == voices_.end() ? nullptr : &*it;
}

// The pointer goes into voices_, so starting, ending or stopping effects can invalidate it.
const RecordingAudioBackend::Voice* RecordingAudioBackend::findEffect(unsigned id) const
{
    auto it = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
    return it == voices_.end() ? nullptr : &*it;
}

bool RecordingAudioBackend::preloadEffect(const std::string& fullPath)
{
    // Preloading is just the length lookup, which lengths_ caches for a later playEffect.
    const bool ok = lengths_.lengthOf(fullPath).has_value();
    record(Op::Preload, 0, fullPath, false, 0, ok);
    return ok;
}

void RecordingAudioBackend::unloadEffect(const std::string& fullPath)
{
    record(Op::Unload, 0, fullPath);
    // Voices cut off here, paused ones included, leave no EffectEnded event; the Unload event
    // stands for them.
    std::erase_if(voices_, [&](const Voice& v) { return v.file == fullPath; });
}

// Nothing is decoded here: the lengths it keeps are a few numbers.
void RecordingAudioBackend::releaseIdleEffects() {}

bool RecordingAudioBackend::playEffect(unsigned id, const std::string& fullPath, bool loop, float pitch, float pan,
                                       float gain)
{
    const auto length = lengths_.lengthOf(fullPath);
    // Paused voices stay in voices_ and so count towards the limit.
    const bool ok = length.has_value() && int(voices_.size()) < kMaxEffectVoices;
    // Refused plays are recorded too, with accepted false, so playedEffectNames can skip them.
    record(Op::PlayEffect, id, fullPath, loop, gain, ok);
    if (ok)
        voices_.push_back({id, fullPath, loop, pitch, pan, gain, false, *length, 0, time_});
    return ok;
}

void RecordingAudioBackend::stopEffect(unsigned id)
{
    record(Op::StopEffect, id);
    std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

void RecordingAudioBackend::pauseEffect(unsigned id)
{
    record(Op::PauseEffect, id);
    if (Voice* v = find(id))
        v->paused = true;
}

void RecordingAudioBackend::resumeEffect(unsigned id)
{
    record(Op::ResumeEffect, id);
    if (Voice* v = find(id))
        v->paused = false;
}

void RecordingAudioBackend::pauseAllEffects()
{
    record(Op::PauseAllEffects);
    // The pause is a flag on each present voice, not a global state: an effect started afterwards
    // runs at once.
    for (auto& v : voices_)
        v.paused = true;
}

void RecordingAudioBackend::resumeAllEffects()
{
    record(Op::ResumeAllEffects);
    // This also resumes voices that were paused one by one through pauseEffect.
    for (auto& v : voices_)
        v.paused = false;
}

void RecordingAudioBackend::stopAllEffects()
{
    record(Op::StopAllEffects);
    voices_.clear();
}

bool RecordingAudioBackend::isEffectPlaying(unsigned id) const { return findEffect(id) != nullptr; }

void RecordingAudioBackend::setEffectsVolume(float volume)
{
    record(Op::EffectsVolume, 0, "", false, volume);
    // Only stored for inspection; the gain kept in each voice is not scaled by it.
    effectsVolume_ = volume;
}

bool RecordingAudioBackend::playMusic(const std::string& fullPath, bool loop)
{
    const auto length = lengths_.lengthOf(fullPath);
    record(Op::PlayMusic, 0, fullPath, loop, 0, length.has_value());
    if (!length)
        return false;
    // Replaces the old music and restarts at position 0. A file without a length has returned
    // before this, leaving the old music running.
    music_ = Music{fullPath, loop, false, *length, 0};
    return true;
}

void RecordingAudioBackend::stopMusic()
{
    record(Op::StopMusic);
    // An empty file name is what marks "no music" in the other methods.
    music_ = Music{};
}

void RecordingAudioBackend::pauseMusic()
{
    record(Op::PauseMusic);
    if (!music_.file.empty())
        music_.paused = true;
}

void RecordingAudioBackend::resumeMusic()
{
    record(Op::ResumeMusic);
    music_.paused = false;
}

bool RecordingAudioBackend::isMusicPlaying() const { return !music_.file.empty() && !music_.paused; }

void RecordingAudioBackend::setMusicVolume(float volume)
{
    record(Op::MusicVolume, 0, "", false, volume);
    musicVolume_ = volume;
}

void RecordingAudioBackend::advance(double dt)
{
    // The clock never runs backwards, and a zero step cannot end anything.
    if (dt <= 0)
        return;
    // Time moves first, so the end events below carry the new time.
    time_ += dt;
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (!it->paused) {
            // Pitch scales the length: a 1 s sound at pitch 2 ends after 0.5 s of game time.
            it->position += dt * it->pitch;
            if (it->loop) {
                // A position of 2.3 in a 1 s loop wraps to 0.3. Zero lengths are skipped because
                // fmod by zero gives NaN.
                if (it->length > 0)
                    it->position = std::fmod(it->position, it->length);
            } else if (it->position >= it->length - kEndTolerance) {
                // Recorded before the erase, which destroys the voice that holds the file name.
                record(Op::EffectEnded, it->id, it->file);
                // erase returns the next voice, so the increment below must be skipped.
                it = voices_.erase(it);
                continue;
            }
        }
        ++it;
    }
    if (!music_.file.empty() && !music_.paused) {
        music_.position += dt;
        if (music_.loop) {
            if (music_.length > 0)
                music_.position = std::fmod(music_.position, music_.length);
        } else if (music_.position >= music_.length - kEndTolerance) {
            record(Op::MusicEnded, 0, music_.file);
            // Clears the loop and pause flags as well, so no state leaks into the next track.
            music_ = Music{};
        }
    }
}

std::vector<std::string> RecordingAudioBackend::playedEffectNames() const
{
    std::vector<std::string> names;
    for (const auto& e : events_)
        if (e.op == Op::PlayEffect && e.accepted)
            names.push_back(baseName(e.file));
    return names;
}

} // namespace eng

/*
 * Sits between game code and a replaceable AudioBackend. Play calls turn a file name into a full
 * path, clamp the parameters and pass them on, while control calls go straight through with the id
 * that playEffect returned. The engine keeps just the id counter and the two volumes, so these
 * survive a change of backend. Playing state lives in the backend, whose clock moves through
 * update().
 */
#include "platform/audio/SimpleAudioEngine.h"

#include "platform/audio/RecordingAudioBackend.h"
#include "platform/base/Log.h"
#include "platform/files/FileUtils.h"

#include <algorithm>

namespace eng {
namespace {

// A function-local static is built on first use and destroyed at exit, where the engine's
// destructor still stops the sound.
std::unique_ptr<SimpleAudioEngine>& instanceSlot()
{
    static std::unique_ptr<SimpleAudioEngine> instance;
    return instance;
}

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

} // namespace

SimpleAudioEngine* SimpleAudioEngine::getInstance()
{
    auto& slot = instanceSlot();
    // Plain new, because the constructor is private and std::make_unique could not call it.
    if (!slot)
        slot.reset(new SimpleAudioEngine());
    return slot.get();
}

// Pointers from getInstance() dangle after this. The next instance starts with id 1 and both
// volumes at 1.
void SimpleAudioEngine::end() { instanceSlot().reset(); }

// Starting with a backend keeps backend_ non-null, so the other methods call it unchecked.
SimpleAudioEngine::SimpleAudioEngine() : backend_(std::make_unique<RecordingAudioBackend>()) {}

SimpleAudioEngine::~SimpleAudioEngine()
{
    backend_->stopAllEffects();
    backend_->stopMusic();
}

void SimpleAudioEngine::setBackend(std::unique_ptr<AudioBackend> backend)
{
    // The old backend must fall silent before the assignment below destroys it.
    backend_->stopAllEffects();
    backend_->stopMusic();
    backend_ = backend ? std::move(backend) : std::make_unique<RecordingAudioBackend>();
    // The new backend knows nothing of earlier settings, so both volumes are handed over. nextId_
    // is not reset, so ids from the old backend are not soon reused in the new one.
    backend_->setEffectsVolume(effectsVolume_);
    backend_->setMusicVolume(musicVolume_);
}

void SimpleAudioEngine::update(double dt) { backend_->advance(dt); }

std::string SimpleAudioEngine::resolve(const std::string& file, const char* what) const
{
    std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    // An empty path means not found; `what` only words the log line.
    if (path.empty())
        logTagged(LogPriority::Warn, "audio", "%s not found: %s", what, file.c_str());
    return path;
}

unsigned SimpleAudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain)
{
    const std::string path = resolve(file, "sound effect");
    if (path.empty())
        return kInvalidAudioId;
    // The counter moves on only after the backend accepts, so a refused play uses up no id.
    const unsigned id = nextId_;
    // Out-of-range values are pulled to the nearest limit, not rejected: pitch 3 plays at 2, pan
    // -4 at -1.
    if (!backend_->playEffect(id, path, loop, std::clamp(pitch, 0.5f, 2.0f), std::clamp(pan, -1.0f, 1.0f),
                              clamp01(gain))) {
        logTagged(LogPriority::Warn, "audio", "cannot play sound effect %s", file.c_str());
        return kInvalidAudioId;
    }
    // Ids only grow; after 2^32 - 2 plays they wrap past 0 and the invalid id.
    nextId_ = (nextId_ + 1 == kInvalidAudioId) ? 1 : nextId_ + 1;
    return id;
}

void SimpleAudioEngine::stopEffect(unsigned id) { backend_->stopEffect(id); }
void SimpleAudioEngine::pauseEffect(unsigned id) { backend_->pauseEffect(id); }
void SimpleAudioEngine::resumeEffect(unsigned id) { backend_->resumeEffect(id); }
void SimpleAudioEngine::pauseAllEffects() { backend_->pauseAllEffects(); }
void SimpleAudioEngine::resumeAllEffects() { backend_->resumeAllEffects(); }
void SimpleAudioEngine::stopAllEffects() { backend_->stopAllEffects(); }
bool SimpleAudioEngine::isEffectPlaying(unsigned id) const { return backend_->isEffectPlaying(id); }

void SimpleAudioEngine::setEffectsVolume(float volume)
{
    // The clamped value is kept, so 1.5 reads back as 1 and setBackend passes on the same number.
    effectsVolume_ = clamp01(volume);
    backend_->setEffectsVolume(effectsVolume_);
}

void SimpleAudioEngine::preloadEffect(const std::string& file)
{
    const std::string path = resolve(file, "sound effect");
    // A missing file was already logged by resolve; the path check avoids a second line.
    if (!path.empty() && !backend_->preloadEffect(path))
        logTagged(LogPriority::Warn, "audio", "cannot load sound effect %s", file.c_str());
}

void SimpleAudioEngine::unloadEffect(const std::string& file)
{
    // Looks the path up directly instead of through resolve, so unloading a missing file logs no
    // warning.
    const std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    if (!path.empty())
        backend_->unloadEffect(path);
}

void SimpleAudioEngine::releaseIdleEffects()
{
    backend_->releaseIdleEffects();
}

void SimpleAudioEngine::playBackgroundMusic(const std::string& file, bool loop)
{
    const std::string path = resolve(file, "music");
    // Returning before the backend is touched lets the current music play on when the new file is
    // missing.
    if (path.empty())
        return;
    if (!backend_->playMusic(path, loop))
        logTagged(LogPriority::Warn, "audio", "cannot play music %s", file.c_str());
}

// The flag is ignored; both values just stop the music.
void SimpleAudioEngine::stopBackgroundMusic(bool) { backend_->stopMusic(); }
void SimpleAudioEngine::pauseBackgroundMusic() { backend_->pauseMusic(); }
void SimpleAudioEngine::resumeBackgroundMusic() { backend_->resumeMusic(); }
bool SimpleAudioEngine::isBackgroundMusicPlaying() const { return backend_->isMusicPlaying(); }

void SimpleAudioEngine::setBackgroundMusicVolume(float volume)
{
    musicVolume_ = clamp01(volume);
    backend_->setMusicVolume(musicVolume_);
}

} // namespace eng

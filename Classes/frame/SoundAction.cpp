/*
 * Ties one sound effect to the life of a timed action: starting plays it and keeps its id, and the
 * next start or the natural end uses that id to stop it.
 */
#include "frame/SoundAction.h"

#include "platform/audio/SimpleAudioEngine.h"
#include "platform/base/Create.h"

SoundAction* SoundAction::create(const std::string& file, float duration, int loopValue)
{
    return eng::createAutoreleased<SoundAction>(file, duration, loopValue);
}

bool SoundAction::init(const std::string& file, float duration, int loopValue)
{
    fileName = file;
    loop = loopValue;
    return initWithDuration(duration);
}

void SoundAction::startWithTarget(eng::Node* target)
{
    eng::ActionInterval::startWithTarget(target);
    eng::SimpleAudioEngine* audio = eng::SimpleAudioEngine::getInstance();
    // Id 0 means nothing was played yet. Inside a repeat this keeps two copies of the effect from
    // sounding together.
    if (effectId != 0)
        audio->stopEffect(effectId);
    effectId = audio->playEffect(fileName, loop != 0, 1.0f, 0.0f, 1.0f);
}

void SoundAction::stop()
{
    eng::ActionInterval::stop();
    if (effectId != 0)
        eng::SimpleAudioEngine::getInstance()->stopEffect(effectId);
}

SoundAction* SoundAction::clone() const
{
    // The copy starts with id 0, so it cannot stop this step's effect.
    return create(fileName, getDuration(), loop);
}

SoundAction* SoundAction::reverse() const
{
    return create(fileName, getDuration(), loop);
}

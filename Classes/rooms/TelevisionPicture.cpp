/*
 * Shows the first picture as the sprite's own texture, then lets an endless action swap two
 * whole-image frames, 0.05 s each, so one cycle lasts 0.1 s; a failed load returns before any
 * action starts.
 */
#include "rooms/TelevisionPicture.h"

#include "frame/SceneToolkit.h"
#include "platform/base/Create.h"
#include "platform/engine/Animate.h"
#include "platform/engine/Animation.h"
#include "platform/engine/RepeatForever.h"

TelevisionPicture* TelevisionPicture::create()
{
    return eng::createAutoreleased<TelevisionPicture>();
}

bool TelevisionPicture::init()
{
    if (!initWithFile("tv1.png"))
        return false;
    eng::Animation* flicker = eng::Animation::create();
    for (int i = 1; i <= 2; ++i)
        flicker->addSpriteFrameWithFile(getFormatedString("tv%d.png", i));
    flicker->setDelayPerUnit(0.05f);
    runAction(eng::RepeatForever::create(eng::Animate::create(flicker)));
    return true;
}

/*
 * Plays a numbered image sequence as an endless loop on one sprite. create passes the time per
 * image on to init, which loads the still picture and starts the loop at once, so the caller just
 * places the sprite.
 */
#include "rooms/DiscoShapeSprite.h"

#include "frame/SceneToolkit.h"
#include "platform/base/Create.h"
#include "platform/engine/Animate.h"
#include "platform/engine/Animation.h"
#include "platform/engine/RepeatForever.h"

DiscoShapeSprite* DiscoShapeSprite::create(float secondsPerImage)
{
    return eng::createAutoreleased<DiscoShapeSprite>(secondsPerImage);
}

bool DiscoShapeSprite::init(float secondsPerImage)
{
    if (!initWithFile("Shape Layer 1 Comp 1_0000.png"))
        return false;
    // The still picture 0000 is not part of the loop. At 0.06 s per image one round of 60 lasts
    // 3.6 s, at 0.05 s it lasts 3 s.
    eng::Animation* loop = eng::Animation::create();
    for (int n = 1; n <= 60; ++n)
        loop->addSpriteFrameWithFile(imageName(n));
    loop->setDelayPerUnit(secondsPerImage);
    runAction(eng::RepeatForever::create(eng::Animate::create(loop)));
    return true;
}

std::string DiscoShapeSprite::imageName(int n)
{
    return getFormatedString("Shape Layer 1 Comp 1_000%d.png", n);
}

#include "minigames/Foot_ball.h"

eng::Scene* Foot_ball::createScene()
{
    return sceneWith(Foot_ball::create());
}

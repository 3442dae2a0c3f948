#include "minigames/FlappyFruit_Level3.h"

eng::Scene* FlappyFruit_Level3::createScene()
{
    return sceneWith(FlappyFruit_Level3::create());
}

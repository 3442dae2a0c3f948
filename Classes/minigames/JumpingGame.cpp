#include "minigames/JumpingGame.h"

eng::Scene* JumpingGame::createScene()
{
    return sceneWith(JumpingGame::create());
}

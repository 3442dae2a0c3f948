#include "minigames/Fruit_Crush_Game.h"

eng::Scene* Fruit_Crush_Game::createScene()
{
    return sceneWith(Fruit_Crush_Game::create());
}

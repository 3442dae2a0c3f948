#include "minigames/Memory_Playarea.h"

eng::Scene* Memory_Playarea::createScene()
{
    return sceneWith(Memory_Playarea::create());
}

#include "minigames/PumpkinMaker.h"

eng::Scene* PumpkinMaker::createScene()
{
    return sceneWith(PumpkinMaker::create());
}

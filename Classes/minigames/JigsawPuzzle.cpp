#include "minigames/JigsawPuzzle.h"

eng::Scene* JigsawPuzzle::createScene()
{
    return sceneWith(JigsawPuzzle::create());
}

#pragma once
// The jigsaw, mini-game 4. Stand-in screen until the game is built (see MiniGameStandIn).
#include "minigames/MiniGameStandIn.h"

class JigsawPuzzle : public MiniGameStandIn {
public:
    // A new scene holding a new JigsawPuzzle; the scene stays empty when the layer cannot be set up.
    static eng::Scene* createScene();
    // A new JigsawPuzzle (autoreleased); nullptr when the base layer cannot be set up.
    ENG_CREATE_FUNC(JigsawPuzzle)
    bool init() override { return initWithName("JigsawPuzzle"); }
};

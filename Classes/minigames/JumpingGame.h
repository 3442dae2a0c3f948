#pragma once
// The jumping game, mini-game 8. Stand-in screen until the game is built (see MiniGameStandIn).
#include "minigames/MiniGameStandIn.h"

class JumpingGame : public MiniGameStandIn {
public:
    // A new scene holding a new JumpingGame; the scene stays empty when the layer cannot be set up.
    static eng::Scene* createScene();
    // A new JumpingGame (autoreleased); nullptr when the base layer cannot be set up.
    ENG_CREATE_FUNC(JumpingGame)
    bool init() override { return initWithName("JumpingGame"); }
};

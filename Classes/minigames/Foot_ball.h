#pragma once
// The football game, mini-game 6. Stand-in screen until the game is built (see MiniGameStandIn).
#include "minigames/MiniGameStandIn.h"

class Foot_ball : public MiniGameStandIn {
public:
    // A new scene holding a new Foot_ball; the scene stays empty when the layer cannot be set up.
    static eng::Scene* createScene();
    // A new Foot_ball (autoreleased); nullptr when the base layer cannot be set up.
    ENG_CREATE_FUNC(Foot_ball)
    bool init() override { return initWithName("Foot_ball"); }
};

#pragma once
// The flying game, mini-game 5. Stand-in screen until the game is built (see MiniGameStandIn).
#include "minigames/MiniGameStandIn.h"

class FlappyFruit_Level3 : public MiniGameStandIn {
public:
    // A new scene holding a new FlappyFruit_Level3; the scene stays empty when the layer cannot be set up.
    static eng::Scene* createScene();
    // A new FlappyFruit_Level3 (autoreleased); nullptr when the base layer cannot be set up.
    ENG_CREATE_FUNC(FlappyFruit_Level3)
    bool init() override { return initWithName("FlappyFruit_Level3"); }
};

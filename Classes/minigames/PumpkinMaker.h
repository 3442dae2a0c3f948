#pragma once
// The snowman and pumpkin maker, mini-game 3. Stand-in screen until the game is built (see MiniGameStandIn).
#include "minigames/MiniGameStandIn.h"

class PumpkinMaker : public MiniGameStandIn {
public:
    // A new scene holding a new PumpkinMaker; the scene stays empty when the layer cannot be set up.
    static eng::Scene* createScene();
    // A new PumpkinMaker (autoreleased); nullptr when the base layer cannot be set up.
    ENG_CREATE_FUNC(PumpkinMaker)
    bool init() override { return initWithName("PumpkinMaker"); }
};

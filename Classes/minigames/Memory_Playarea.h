#pragma once
// The memory game, mini-game 2. Stand-in screen until the game is built (see MiniGameStandIn).
#include "minigames/MiniGameStandIn.h"

class Memory_Playarea : public MiniGameStandIn {
public:
    // A new scene holding a new Memory_Playarea; the scene stays empty when the layer cannot be set up.
    static eng::Scene* createScene();
    // A new Memory_Playarea (autoreleased); nullptr when the base layer cannot be set up.
    ENG_CREATE_FUNC(Memory_Playarea)
    bool init() override { return initWithName("Memory_Playarea"); }
};

#pragma once
// The fruit-slicing game, mini-game 7. Stand-in screen until the game is built (see MiniGameStandIn).
#include "minigames/MiniGameStandIn.h"

class Fruit_Crush_Game : public MiniGameStandIn {
public:
    // A new scene holding a new Fruit_Crush_Game; the scene stays empty when the layer cannot be set up.
    static eng::Scene* createScene();
    // A new Fruit_Crush_Game (autoreleased); nullptr when the base layer cannot be set up.
    ENG_CREATE_FUNC(Fruit_Crush_Game)
    bool init() override { return initWithName("Fruit_Crush_Game"); }
};

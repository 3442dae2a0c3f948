#pragma once
// The colouring book, mini-game 1. Stand-in screen until the game is built (see MiniGameStandIn).
#include "minigames/MiniGameStandIn.h"

class PaintView : public MiniGameStandIn {
public:
    // A new scene holding a new PaintView; the scene stays empty when the layer cannot be set up.
    static eng::Scene* createScene();
    // A new PaintView (autoreleased); nullptr when the base layer cannot be set up.
    ENG_CREATE_FUNC(PaintView)
    bool init() override { return initWithName("PaintView"); }
};

#pragma once
// The scene every screen's createScene() makes: a new scene holding a new layer of the screen.
#include "platform/engine/Scene.h"

// A new scene holding a new `Screen` made by its factory; the scene stays empty when the screen's set-up
// fails. Never nullptr. Game thread only.
template <typename Screen>
eng::Scene* sceneWith()
{
    eng::Scene* scene = eng::Scene::create();
    if (Screen* screen = Screen::create())
        scene->addChild(screen);
    return scene;
}

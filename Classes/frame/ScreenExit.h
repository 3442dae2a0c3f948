#pragma once
// Leaving a screen once. A screen leaves by popping, replacing or covering the scene it runs in, and the
// director applies every such change at the end of the frame; so a close tap, the back key and a crash or a
// timer asking in one frame would pop the scene below as well, or stack a second new screen. A screen may
// therefore ask only while its scene is the running one and no scene change waits for the end of the frame:
// the first ask of a frame goes to the director, every later one in that frame does nothing.
// Game thread only.
namespace eng {
class Node;
class Scene;
}

// A screen's createScene().
using SceneFactory = eng::Scene* (*)();

// True while `screen` may leave: the scene holding it is the running scene and no scene change is pending.
// False for nullptr and for a node in no scene.
bool canLeave(const eng::Node* screen);
// Pops `screen`'s scene when it may leave; returns whether it asked.
bool popScreen(const eng::Node* screen);
// Replaces `screen`'s scene with make()'s when it may leave; `make` runs only then. Returns whether it asked.
bool replaceScreen(const eng::Node* screen, SceneFactory make);
// A fresh round: pops `screen`'s scene and pushes make()'s over the scene below, when it may leave; `make`
// runs only then. Returns whether it asked.
bool restartScreen(const eng::Node* screen, SceneFactory make);
// Covers `screen`'s scene with make()'s when it may leave; `make` runs only then. Returns whether it asked.
bool coverScreen(const eng::Node* screen, SceneFactory make);
// For a screen's onExit: when a pending "Touch_Enable" timer still holds input off, cancels it and switches
// input back on. The timer would die with the screen, and the dispatcher's switch stays as set across
// scenes, so every later screen would be dead to touch and the back key.
void giveBackHeldInput(eng::Node& screen);

/*
 * Every way out of a screen runs through leaveBy, which checks canLeave and only then lets a small
 * lambda ask the director. The new scene is made inside that lambda, so a refused ask builds
 * nothing.
 */
#include "frame/ScreenExit.h"

#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"

namespace {

// Asks `change` of the director when `screen` may leave; returns whether it asked.
template <typename Change>
bool leaveBy(const eng::Node* screen, Change change)
{
    if (!canLeave(screen))
        return false;
    change(*eng::Director::getInstance());
    return true;
}

} // namespace

bool canLeave(const eng::Node* screen)
{
    const eng::Director* director = eng::Director::getInstance();
    const eng::Scene* scene = screen ? screen->getScene() : nullptr;
    return scene && scene == director->getRunningScene() && !director->hasPendingSceneChange();
}

bool popScreen(const eng::Node* screen)
{
    return leaveBy(screen, [](eng::Director& director) { director.popScene(); });
}

bool replaceScreen(const eng::Node* screen, SceneFactory make)
{
    return leaveBy(screen, [make](eng::Director& director) { director.replaceScene(make()); });
}

bool restartScreen(const eng::Node* screen, SceneFactory make)
{
    // Both steps share one check: asked separately, the pop would already be pending and the push
    // would be refused.
    return leaveBy(screen, [make](eng::Director& director) {
        director.popScene();
        director.pushScene(make());
    });
}

bool coverScreen(const eng::Node* screen, SceneFactory make)
{
    return leaveBy(screen, [make](eng::Director& director) { director.pushScene(make()); });
}

void giveBackHeldInput(eng::Node& screen)
{
    // The running timer is the sign that this screen holds input off; without it the dispatcher's
    // switch is left as it stands.
    if (!screen.isScheduled("Touch_Enable"))
        return;
    screen.unschedule("Touch_Enable");
    eng::Director::getInstance()->getEventDispatcher()->setEnabled(true);
}

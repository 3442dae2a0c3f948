/*
 * Keeps a pointer to the application object constructed last and forwards the frame interval to
 * the Director.
 */
#include "platform/engine/Application.h"

#include "platform/engine/Director.h"

namespace eng {
namespace {

Application* currentApplication = nullptr;

} // namespace

Application::Application()
{
    currentApplication = this;
}

Application::~Application()
{
    // An object that has been replaced must not unregister its successor.
    if (currentApplication == this)
        currentApplication = nullptr;
}

Application* Application::getInstance()
{
    return currentApplication;
}

void Application::setAnimationInterval(double interval)
{
    Director::getInstance()->setAnimationInterval(interval);
}

} // namespace eng

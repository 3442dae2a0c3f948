/*
 * Turns plain static calls into calls on the host's classes. Methods without an argument share
 * callActivity; those with one pass it as text. Only ScaleMyView_Global works on the engine side,
 * on the running scene and the store.
 */
#include "frame/demoClass.h"

#include "frame/GameApplication.h"
#include "frame/GameState.h"
#include "frame/HostClasses.h"
#include "platform/base/Log.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ScaleTo.h"
#include "platform/host/HostCalls.h"
#include "platform/store/UserDefault.h"

#include <string>

namespace {

// `method` must match the host's own name letter for letter, odd spellings included, because the
// host looks it up by that text.
void callActivity(const char* method)
{
    // The activity's methods return the activity object; the game has no use for it.
    eng::HostCalls::getInstance()->callStatic(kHostActivityClass, method, kSigReturnsActivity);
}

} // namespace

void demoClass::StartAnimation() { callActivity("startListening"); }
void demoClass::StopAnimation() { callActivity("stopListnening"); }
void demoClass::StartSound() { callActivity("startSound"); }
void demoClass::StopSound() { callActivity("stopSound"); }
void demoClass::askpermission() { callActivity("askpermission"); }
void demoClass::getInstance() { callActivity("getInstance"); }

void demoClass::My_LanguageCodeIs(int index)
{
    eng::HostCalls::getInstance()->callStaticVoidMethod(kHostActivityClass, "call_multilang", kSigOneText,
                                                        std::to_string(index));
}

void demoClass::Open_Share_Sheet()
{
    eng::HostCalls::getInstance()->callStaticVoidMethod(kHostShareClass, "SaveImageAndroidJNI", kSigOneText,
                                                        "Image_Save.png");
}

void demoClass::ShowFullScreenAd()
{
    GameApplication::ShowFullScreenAd();
}

void demoClass::downloadVideo(const char* name)
{
    if (!name)
        return;
    eng::HostCalls::getInstance()->callStaticVoidMethod(kHostActivityClass, "downloadVideo", kSigOneText, name);
}

void demoClass::ScaleMyView_Global()
{
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (!scene)
        return;
    scene->setAnchorPoint(eng::Vec2(0.5f, 1.0f));
    const float s = ScalePixels / 100;
    eng::log("Scale : %f", s);
    // An exact match skips both the animation and the write, so repeated calls with an unchanged
    // ScalePixels cost nothing.
    if (scene->getScaleY() != s) {
        // ScaleTo starts from the current scale, so this makes the movement run from full height
        // to s, whatever vertical scale an earlier call left.
        scene->setScaleY(1.0f);
        scene->runAction(eng::ScaleTo::create(0.5f, 1.0f, s));
        eng::UserDefault* store = eng::UserDefault::getInstance();
        store->setFloatForKey("Scale_Ratio", s);
        store->flush();
    }
}

/*
 * Drives the game through launch, background and foreground. Launch settles the language and the
 * texts first, then the stored need meters, then the layout values, and only after these builds
 * the first scene, which can therefore rely on them. The background and foreground handlers mirror
 * each other: one pauses engine, audio and video and mutes the volumes, the other resumes them and
 * restores volumes by the sound switches.
 */
#include "frame/GameApplication.h"

#include "frame/Date.h"
#include "frame/GameState.h"
#include "frame/HostClasses.h"
#include "frame/Language.h"
#include "frame/NeedDecay.h"
#include "frame/demoClass.h"
#include "hub/MainScreen.h"
#include "platform/audio/SimpleAudioEngine.h"
#include "platform/base/Log.h"
#include "platform/engine/Director.h"
#include "platform/engine/GLView.h"
#include "platform/engine/Scene.h"
#include "platform/host/HostCalls.h"
#include "platform/store/UserDefault.h"
#include "platform/video/VideoPlayer.h"

#include <string>

namespace {

// Stores the day, hour and minute that applyNeedDecay compares with the clock on the next launch.
// Key names must match the ones read there.
void writeLaunchTime(eng::UserDefault* store, const Date& now)
{
    store->setIntegerForKey("LastDate", now.getDay());
    store->flush();
    store->setIntegerForKey("LastHour", now.getHours());
    store->flush();
    store->setIntegerForKey("LastMinute", now.getMinutes());
    store->flush();
}

void setFirstLaunchMeters(eng::UserDefault* store)
{
    // Each "View" key holds the meter that applyNeedDecay lowers on later launches. Starting at
    // 60, a relaunch three hour numbers later on the same day leaves 30.
    for (int tag = kFirstMeterTag; tag <= kLastMeterTag; ++tag) {
        store->setFloatForKey("View" + std::to_string(tag), 60.0f);
        store->flush();
        store->setFloatForKey("LastPercentage" + std::to_string(tag), 60.0f);
        store->flush();
    }
}

} // namespace

GameApplication::GameApplication() = default;
GameApplication::~GameApplication() = default;

void GameApplication::initGLContextAttrs()
{
    eng::GLContextAttrs attrs;
    attrs.redBits = 8;
    attrs.greenBits = 8;
    attrs.blueBits = 8;
    attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    eng::GLView::setGLContextAttrs(attrs);
}

bool GameApplication::applicationDidFinishLaunching()
{
    eng::Director* director = eng::Director::getInstance();
    eng::GLView* view = director->getOpenGLView();
    if (!view) {
        view = eng::GLView::create("RevirevIdirudErivudi");
        director->setOpenGLView(view);
    }
    eng::log("Log 1");

    eng::UserDefault* store = eng::UserDefault::getInstance();
    store->setFloatForKey("Scale_Ratio", 1.0f);
    store->flush();

    // A language picked by the player wins over the device language. QelMultiLanguageString
    // applies the same rule again on each call, so the two must stay in step.
    if (store->getBoolForKey("IsLocalAppLanguage"))
        LanguageID = store->getIntegerForKey("MyMultiLanguageID");
    else
        LanguageID = getCurrentLanguageID();
    demoClass::My_LanguageCodeIs(LanguageID);
    eng::log("Log 2");

    store->setBoolForKey("SoundCheck", true);
    store->flush();

    // Must run before a screen asks for text: with the table still empty, QelMultiLanguageString
    // returns the key itself.
    loadMultiLanguage();

    eng::log("Log 3");
    eng::log("Log 4");
    if (!store->getBoolForKey("isAppLaunchOnce")) {
        store->setBoolForKey("isAppLaunchOnce", true);
        store->flush();
        writeLaunchTime(store, *Date::createWithCurrentTime());
        setFirstLaunchMeters(store);
    } else {
        eng::log("Log 5");
        // One Date serves both the decay and the stored launch time, so no minute can slip between
        // them.
        const Date* now = Date::createWithCurrentTime();
        // Has to come before writeLaunchTime, which overwrites the stored time. In the other order
        // the times would be equal and each launch would lower the meters by just 3.
        applyNeedDecay(*now);
        eng::log("Log 6");
        writeLaunchTime(store, *now);
    }

    eng::log("Log 7");
    isIphone5 = true;
    I5_Width = 44;

    // There is no frame-statistics display to switch off.
    director->setAnimationInterval(1.0 / 60);
    eng::log("Log 8");

    if (view)
        view->setDesignResolutionSize(768, 1024, eng::ResolutionPolicy::EXACT_FIT);

    // With a null scene nothing is run, yet start-up still reports success.
    if (eng::Scene* title = MainScreen::createScene())
        director->runWithScene(title);

    demoClass::StopAnimation();
    return true;
}

void GameApplication::applicationDidEnterBackground()
{
    // Paused, not stopped: the frame loop goes on, so an entry point the host calls meanwhile (ScaleMyView)
    // acts at once while no update, timer or action runs.
    eng::Director* director = eng::Director::getInstance();
    director->pause();
    eng::SimpleAudioEngine* audio = eng::SimpleAudioEngine::getInstance();
    audio->pauseAllEffects();
    audio->setEffectsVolume(0);
    audio->setBackgroundMusicVolume(0);
    audio->pauseBackgroundMusic();
    // The widget is not owned here, so it is used only while the rhyme player is open and the
    // pointer is set.
    if (isRhymesView && _videoPlayer)
        _videoPlayer->pause();
    // A game in the background may be killed without notice: everything set so far goes to disk now.
    eng::UserDefault::getInstance()->checkpoint();
}

void GameApplication::applicationWillEnterForeground()
{
    eng::Director* director = eng::Director::getInstance();
    director->resume();
    eng::SimpleAudioEngine* audio = eng::SimpleAudioEngine::getInstance();
    audio->resumeAllEffects();
    audio->resumeBackgroundMusic();
    if (isRhymesView && _videoPlayer)
        _videoPlayer->resume();
    // The volume was set to 0 on the way to the background. With the switch off it stays there, so
    // the resumed music remains silent.
    if (music == 1)
        audio->setBackgroundMusicVolume(1.0f);
    if (effects == 1)
        audio->setEffectsVolume(1.0f);
}

int GameApplication::getCurrentLanguageID()
{
    return deviceLanguageID();
}

void GameApplication::ShowFullScreenAd()
{
    eng::HostCalls::getInstance()->callStatic(kHostActivityBaseClass, "showInterstitialAd", kSigNoArgs);
}

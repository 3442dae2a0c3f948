/*
 * Plays one rhyme at a time and moves between neighbours, with RhymesCount as the shared position.
 * init() builds the widgets and starts playback through playRhyme(), which also restarts the
 * replay button's countdown. A tap on previous or next steps at once when that video is present;
 * otherwise the host is asked to download it, and update() makes the step when the persisted
 * success flag turns true. Running actions on the back, previous and next buttons double as busy
 * marks that the input handlers check.
 */
#include "rhymes/RhymesView.h"

#include "frame/ScreenKeys.h"
#include "frame/ScreenExit.h"
#include "frame/ScreenScene.h"
#include "frame/GameState.h"
#include "frame/GoogleAnalytics.h"
#include "frame/SceneToolkit.h"
#include "frame/demoClass.h"
#include "rhymes/RhymeTable.h"
#include "platform/audio/SimpleAudioEngine.h"
#include "platform/base/Log.h"
#include "platform/engine/DelayTime.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/EventListenerKeyboard.h"
#include "platform/engine/EventListenerTouchOneByOne.h"
#include "platform/engine/Repeat.h"
#include "platform/engine/RepeatForever.h"
#include "platform/engine/ScaleTo.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/Show.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Touch.h"
#include "platform/store/UserDefault.h"

namespace {

constexpr float kButtonScale = 0.95f;
constexpr float kRowY = 975;

// The press feedback of the row's buttons.
eng::Sequence* pressPulse()
{
    return eng::Sequence::create(eng::ScaleTo::create(0.1f, 0.9f), eng::ScaleTo::create(0.1f, kButtonScale));
}

// One beat of the replay button's call to be pressed.
eng::Sequence* replayPulse()
{
    return eng::Sequence::create(eng::ScaleTo::create(0.15f, 0.9f), eng::ScaleTo::create(0.15f, kButtonScale));
}

void persist(const char* key, bool value)
{
    eng::UserDefault::getInstance()->setBoolForKey(key, value);
    eng::UserDefault::getInstance()->flush();
}

const char* eventName(eng::VideoPlayer::EventType event)
{
    switch (event) {
    case eng::VideoPlayer::EventType::PLAYING: return "PLAYING";
    case eng::VideoPlayer::EventType::PAUSED: return "PAUSED";
    case eng::VideoPlayer::EventType::STOPPED: return "STOPPED";
    case eng::VideoPlayer::EventType::COMPLETED: return "COMPLETED";
    case eng::VideoPlayer::EventType::ERROR: return "ERROR";
    }
    return "ERROR";
}

} // namespace

eng::Scene* RhymesView::createScene()
{
    return sceneWith<RhymesView>();
}

// A later player may already have stored its own widget in _videoPlayer; the comparison lets that
// pointer survive this one's destruction.
RhymesView::~RhymesView()
{
    if (_videoPlayer == video)
        _videoPlayer = nullptr;
}

bool RhymesView::init()
{
    if (!eng::Layer::init())
        return false;
    yOffset = 0;
    isRhymesView = true;
    demoClass::StopAnimation();
    if (isIphone5)
        yOffset = 120;
    GoogleAnalytics::sendScreen("Pellorin : BathView");
    persist("isRhymesView", true);
    // A success flag left over from an earlier download would make update() step on the first
    // frame, so it is cleared before updates are scheduled.
    persist("isRhymesViewSuccess", false);

    if (!isRhymeNumber(RhymesCount)) {
        eng::log("RhymesView: no rhyme %d, playing rhyme 1", RhymesCount);
        RhymesCount = kFirstRhyme;
    }
    const float rowY = kRowY + yOffset;
    const auto button = [this, rowY](const char* image, float x, int z) {
        eng::Sprite* sprite = createSprite(this, image, x, rowY, z);
        sprite->setScale(kButtonScale);
        return sprite;
    };
    backButton = button("PA_Menu.png", 75, 100);
    nextButton = button("PA_Next.png", 703, 100);
    replayButton = button("PA_replay.png", 603, 100);
    replayButton->setVisible(false);
    previousButton = button("PA_Previous.png", 275, 100);
    // The ends of the range have one neighbour: rhyme 1 hides previous, rhyme 5 (5 > 4) hides
    // next, and 2 to 4 keep both.
    if (RhymesCount == kFirstRhyme)
        previousButton->setVisible(false);
    else if (RhymesCount > kLastRhyme - 1)
        nextButton->setVisible(false);
    soundButton = button(music == 1 ? "PA_sounon.png" : "PA_soundof.png", 175, 5);
    background = createSprite(this, "RhymesLevel_Bgbg.png", 384, 512, 0);
    background->setScale(1, 1.35f);

    video = eng::VideoPlayer::create();
    _videoPlayer = video;
    video->setPosition(384, 490);
    video->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    video->setScale(0.83f);
    video->setContentSize(eng::Size(768, 1024));
    video->setKeepAspectRatioEnabled(false);
    video->setFullScreenEnabled(false);
    video->setVisible(true);
    addChild(video, 4);
    // Registered before playback starts, so the first PLAYING event is not missed.
    video->addEventListener([this](eng::Ref* sender, eng::VideoPlayer::EventType e) { videoEventCallback(sender, e); });
    // Needs replayButton and video to exist already, since it also arms the button's countdown; a
    // new widget has nothing to stop, hence false.
    playRhyme(RhymesCount, false);

    videoPanel = createSprite(this, "PA_Video_Panel.png", 385, 486, 0);
    videoPanel->setScale(1.01f, 1.15f);

    scheduleOnce([this](float) { EnabledKeyBack(); }, 1.0f, "EnabledKeyBack");
    auto* touches = eng::EventListenerTouchOneByOne::create();
    touches->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
    touches->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { onTouchMoved(t, e); };
    touches->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
    Touch_Enable();
    scheduleUpdate();

    if (effects == 1)
        eng::SimpleAudioEngine::getInstance()->setEffectsVolume(1.0f);
    // Squeezes the whole layer vertically. Touches are converted to layer space, so the button
    // boxes and kTouchFloor need no adjustment.
    if (isIphone5) {
        setScaleY(0.8f);
        background->setScaleY(1.35f);
    }
    return true;
}

// checkCompeletion() takes its delay from RhymesCount, not from number, so callers must update
// RhymesCount first.
void RhymesView::playRhyme(int number, bool stopFirst)
{
    if (stopFirst)
        video->stop();
    video->setFileName(rhymeVideoPath(number));
    video->play();
    checkCompeletion();
}

void RhymesView::checkCompeletion()
{
    // Drops a countdown or pulse still running; after a replay or a step, the old countdown would
    // otherwise show the button in the middle of the new playback.
    replayButton->stopAllActions();
    replayButton->setVisible(false);
    // For rhyme 2 the button appears after 54.55 s. The repeat count is the largest 32-bit
    // unsigned value, which at 0.3 s a beat is in effect endless.
    replayButton->runAction(eng::Sequence::create(eng::DelayTime::create(rhyme(RhymesCount).seconds),
                                                  eng::Show::create(),
                                                  eng::Repeat::create(replayPulse(), 4294967295u)));
}

// PAUSED, STOPPED and ERROR are logged and change nothing, so the stop() in playRhyme() leaves the
// replay button alone.
void RhymesView::videoEventCallback(eng::Ref*, eng::VideoPlayer::EventType event)
{
    eng::log("%s", eventName(event));
    if (event == eng::VideoPlayer::EventType::PLAYING) {
        replayButton->setVisible(false);
    } else if (event == eng::VideoPlayer::EventType::COMPLETED) {
        // COMPLETED can arrive before the countdown ends; stopping the actions first keeps two
        // pulses from scaling the button at once.
        replayButton->stopAllActions();
        replayButton->setVisible(true);
        replayButton->runAction(eng::RepeatForever::create(replayPulse()));
    }
}

void RhymesView::Touch_Enable()
{
    eng::Director::getInstance()->getEventDispatcher()->setEnabled(true);
}

void RhymesView::Touch_Disable()
{
    eng::Director::getInstance()->getEventDispatcher()->setEnabled(false);
}

void RhymesView::EnabledKeyBack()
{
    listenToKeys(this);
}

void RhymesView::update(float)
{
    if (music == 0)
        demoClass::StopSound();
    else
        demoClass::StartSound();
    eng::UserDefault* store = eng::UserDefault::getInstance();
    if (store->getBoolForKey("VideoCompleteCallBack")) {
        replayButton->setVisible(true);
        persist("VideoCompleteCallBack", false);
    }
    if (store->getBoolForKey("isRhymesViewSuccess")) {
        // Cleared before stepping, so that one report gives one step; isNext holds the direction
        // stored when the download was requested.
        persist("isRhymesViewSuccess", false);
        if (store->getBoolForKey("isNext"))
            stepForward();
        else
            stepBack();
    }
}

// Reached both from a tap and from update(), so the range is checked here. From 4 it shows
// previous, plays rhyme 5 and hides next.
void RhymesView::stepForward()
{
    // More reports than requests (isNext keeps its last value) would step past the last rhyme.
    if (!isRhymeNumber(RhymesCount + 1)) {
        eng::log("RhymesView: no rhyme after %d to step to", RhymesCount);
        return;
    }
    replayButton->setVisible(false);
    // The two-second delay does nothing visible: it keeps the button's action count above zero,
    // and onTouchEnded() ignores the button meanwhile.
    nextButton->runAction(eng::DelayTime::create(2));
    previousButton->setVisible(true);
    RhymesCount += 1;
    playRhyme(RhymesCount, true);
    if (RhymesCount == kLastRhyme)
        nextButton->setVisible(false);
}

void RhymesView::stepBack()
{
    if (!isRhymeNumber(RhymesCount - 1)) {
        eng::log("RhymesView: no rhyme before %d to step to", RhymesCount);
        return;
    }
    replayButton->setVisible(false);
    previousButton->runAction(eng::DelayTime::create(2));
    nextButton->setVisible(true);
    RhymesCount -= 1;
    playRhyme(RhymesCount, true);
    if (RhymesCount == kFirstRhyme)
        previousButton->setVisible(false);
}

// Tests the box alone, so a hidden button can still be hit; callers check isVisible() where a
// button can be hidden.
bool RhymesView::hit(const eng::Sprite* button) const
{
    return button->getBoundingBox().containsPoint(touchPoint);
}

bool RhymesView::onTouchBegan(eng::Touch* touch, eng::Event*)
{
    touchPoint = convertTouchToNodeSpace(touch);
    return true;
}

void RhymesView::onTouchMoved(eng::Touch* touch, eng::Event*)
{
    touchPoint = convertTouchToNodeSpace(touch);
}

void RhymesView::onTouchEnded(eng::Touch*, eng::Event*)
{
    eng::log("Vec2(POSX*%.0f,POSY*%.0f)", touchPoint.x, touchPoint.y);
    if (touchPoint.y < kTouchFloor || backButton->getNumberOfRunningActions() > 0)
        return;
    if (hit(soundButton)) {
        toggleSound();
        return;
    }
    if (hit(backButton) && canLeave(this)) {
        // The delay holds every touch and the back key off while the list comes back.
        backButton->runAction(eng::DelayTime::create(2));
        backButton->runAction(pressPulse());
        TapSound();
        isRhymesView = false;
        popScreen(this);
    }
    if (hit(nextButton) && nextButton->isVisible() && nextButton->getNumberOfRunningActions() == 0) {
        TapSound();
        nextButton->runAction(pressPulse());
        // The range test comes first because rhyme() maps an invalid number to rhyme 1: from 5,
        // rhyme(6) would name the wrong video. When the next video is absent, the current rhyme
        // stays on and isNext tells update() which way to go.
        if (isRhymeNumber(RhymesCount) && RhymesCount < kLastRhyme && !isRhymePresent(RhymesCount + 1)) {
            demoClass::downloadVideo(rhyme(RhymesCount + 1).file);
            persist("isNext", true);
            return;
        }
        stepForward();
    }
    if (hit(previousButton) && previousButton->isVisible() && previousButton->getNumberOfRunningActions() == 0) {
        TapSound();
        previousButton->runAction(pressPulse());
        if (isRhymeNumber(RhymesCount) && RhymesCount > kFirstRhyme && !isRhymePresent(RhymesCount - 1)) {
            demoClass::downloadVideo(rhyme(RhymesCount - 1).file);
            persist("isNext", false);
            return;
        }
        stepBack();
    }
    if (hit(replayButton) && replayButton->isVisible()) {
        TapSound();
        replayButton->runAction(pressPulse());
        playRhyme(RhymesCount, true);
    }
}

void RhymesView::toggleSound()
{
    TapSound();
    // Holds input off for 0.25 s, so a quick double tap does not flip the switch twice; any
    // pending timer is removed first so that the wait starts afresh.
    Touch_Disable();
    unschedule("Touch_Enable");
    scheduleOnce([this](float) { Touch_Enable(); }, 0.25f, "Touch_Enable");
    soundButton->runAction(pressPulse());
    auto* audio = eng::SimpleAudioEngine::getInstance();
    if (music == 0) {
        music = 1;
        audio->setBackgroundMusicVolume(1.0f);
        soundButton->setTexture("PA_sounon.png");
        eng::UserDefault::getInstance()->setBoolForKey("SoundCheck", true);
    } else if (music == 1) {
        music = 0;
        audio->setBackgroundMusicVolume(0);
        soundButton->setTexture("PA_soundof.png");
        eng::UserDefault::getInstance()->setBoolForKey("SoundCheck", false);
    }
    eng::UserDefault::getInstance()->flush();
}

// Shares the busy mark with the back button, so a key press within two seconds of leaving by touch
// does not pop a second time.
void RhymesView::onKeyReleased(eng::EventKeyboard::KeyCode key, eng::Event*)
{
    if (key != eng::EventKeyboard::KeyCode::KEY_BACK || backButton->getNumberOfRunningActions() > 0 ||
        !canLeave(this))
        return;
    stopAllActions();
    eng::SimpleAudioEngine::getInstance()->stopAllEffects();
    isRhymesView = false;
    popScreen(this);
}

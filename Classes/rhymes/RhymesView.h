#pragma once
// The rhyme player, pushed by the rhyme list with RhymesCount set: the rhyme's video from the writable
// directory in a panel, under a row of buttons: back to the list, the sound switch, previous, replay and
// next. Previous and next step through the rhymes 1..5 without wrapping; a step to a rhyme whose video is
// absent asks the host for it, and the step happens when the host reports a finished download
// ("isRhymesViewSuccess", in the direction of the persisted "isNext"). The replay button shows after the
// rhyme's length or when the video completes. Buttons are plain sprites tested by bounding box when a touch
// ends at layer y 930 or above. Game thread only.
#include "platform/base/Vec2.h"
#include "platform/engine/EventKeyboard.h"
#include "platform/engine/Layer.h"
#include "platform/video/VideoPlayer.h"

namespace eng {
class Event;
class Ref;
class Scene;
class Sprite;
class Touch;
}

class RhymesView : public eng::Layer {
public:
    // A new scene holding a new player.
    static eng::Scene* createScene();
    // A new player (autoreleased); nullptr when the base layer cannot be set up.
    ENG_CREATE_FUNC(RhymesView)
    // Sets isRhymesView, writes the persisted "isRhymesView" true and "isRhymesViewSuccess" false, builds the
    // buttons and the video widget (stored in _videoPlayer) and plays rhyme RhymesCount (1 when it is not
    // 1..5, logged).
    bool init() override;
    // Clears _videoPlayer when it is this player's widget.
    ~RhymesView() override;

    // Hides the replay button and arms it: shown after the current rhyme's length, then pulsing.
    void checkCompeletion();
    // The video widget's events, each logged by name: PLAYING hides replay, COMPLETED shows it pulsing.
    virtual void videoEventCallback(eng::Ref* sender, eng::VideoPlayer::EventType event);
    // The engine's whole event dispatch on or off (touches and keys of every listener).
    void Touch_Enable();
    void Touch_Disable();
    // Adds the back-key listener (scheduled once, 1 s after set-up).
    void EnabledKeyBack();
    // Tells the host the sound switch; acts on a finished video or download the host reported.
    void update(float dt) override;
    // The back key leaves for the list unless the back-to-list button is busy.
    void onKeyReleased(eng::EventKeyboard::KeyCode key, eng::Event* event);
    // Keep the last touch point in layer space; a touch that ends acts on the buttons.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    // Touches ending below this layer y do nothing.
    static constexpr float kTouchFloor = 930;

    // The buttons, the background, the video widget and its panel (null only while not set up).
    eng::Sprite* backButton = nullptr;
    eng::Sprite* soundButton = nullptr;
    eng::Sprite* previousButton = nullptr;
    eng::Sprite* replayButton = nullptr;
    eng::Sprite* nextButton = nullptr;
    eng::Sprite* background = nullptr;
    eng::Sprite* videoPanel = nullptr;
    eng::VideoPlayer* video = nullptr;
    // The button row's y offset (120 with the tall layout).
    float yOffset = 0;
    // The last touch point, layer space.
    eng::Vec2 touchPoint;

private:
    void playRhyme(int number, bool stopFirst);
    void stepForward();
    void stepBack();
    void toggleSound();
    bool hit(const eng::Sprite* button) const;
};

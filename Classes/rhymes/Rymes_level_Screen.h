#pragma once
// The rhyme list, pushed over the bedroom: five rhyme buttons over a panel, each with a download button
// while the host has not reported its video as downloaded. A tap on a rhyme (or its download button) opens
// the player on it when its video is present, else asks the host for the video. The close button (tap sound,
// the bedroom's sleeping loop again while the lamp is off) and the back key (from 1 s on; stops actions and
// all effects) pop the list. Every button is an image in a one-item menu; the full-screen background button
// takes every other touch. Game thread only.
#include "platform/base/Vec2.h"
#include "platform/engine/EventKeyboard.h"
#include "platform/engine/Layer.h"

namespace eng {
class Event;
class MenuItemImage;
class Ref;
class Scene;
class Touch;
}

class Rymes_level_Screen : public eng::Layer {
public:
    // Tags of the buttons: the background, the close button, rhyme i (101..105) and its download button
    // (501..505).
    static constexpr int kBackgroundTag = 1000;
    static constexpr int kCloseTag = 1001;
    static constexpr int kRhymeTag = 100;
    static constexpr int kDownloadTag = 500;

    // A new scene holding a new rhyme list; the scene stays empty when the layer cannot be set up.
    static eng::Scene* createScene();
    // A new rhyme list (autoreleased); nullptr when the base layer cannot be set up.
    ENG_CREATE_FUNC(Rymes_level_Screen)
    // Writes the persisted "isRhymesView" false, builds the buttons, pops in over 0.5 s and asks the host
    // for a full-screen advertisement.
    bool init() override;

    // The press callback of every button; acts on the sender's tag.
    void Button_TouchMethod(eng::Ref* sender);
    // Adds the back-key listener (scheduled once, 1 s after set-up).
    void EnabledKeyBack();
    // Hides the download button of each rhyme whose video has arrived.
    void update(float dt) override;
    // The back key pops the list; other keys do nothing.
    void onKeyReleased(eng::EventKeyboard::KeyCode key, eng::Event* event);
    // Keep the last touch point in layer space; a touch that ends is logged.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    // Rhyme button and download button of rhyme 1..5 (null only while not set up).
    eng::MenuItemImage* rhymeButtons[6] = {};
    eng::MenuItemImage* downloadButtons[6] = {};
    // The last touch point, layer space.
    eng::Vec2 touchPoint;

private:
    eng::MenuItemImage* addButton(const std::string& image, int tag, const eng::Vec2& position);
    void openRhyme(int number);
};

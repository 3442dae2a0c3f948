#pragma once
// The memory game, mini-game 2: face-down cards dealt in pairs; the child turns two at a time, a matched
// pair stays face up (faded to opacity 100), a mismatched pair turns back and loses its "?" markers. When
// every pair is found the game pops itself and pushes a fresh one for the next level (MemoryLevel, up to
// 5). The layer is scaled 0.8 in y; every position here is in the layer's own space.
//
// Input is switched off for the whole application (the engine's event dispatch) from a pick until the
// turn is over, and from a completed game until the next game's deal ends. Game thread only.
#include "minigames/MemoryGrid.h"
#include "platform/engine/EventKeyboard.h"
#include "platform/engine/Layer.h"

#include <string>
#include <vector>

namespace eng {
class Event;
class Scene;
class Sprite;
class Touch;
}

class Memory_Playarea : public eng::Layer {
public:
    // Tag of a card face's picture and of a card back's "?" marker.
    static constexpr int kFacePictureTag = 3333;
    static constexpr int kMarkerTag = 1111;

    // One card: its face and back share a slot; closed while the face has x-scale 0.
    struct Card {
        eng::Sprite* face = nullptr;
        eng::Sprite* back = nullptr;
        // 1 to 14; cards 2m and 2m + 1 share one.
        int faceNumber = 0;
        // Index into grid.slots.
        int slot = 0;
    };

    // A new scene holding a new game for MemoryLevel; the scene stays empty when the layer cannot be set up.
    static eng::Scene* createScene();
    // A new game (autoreleased); nullptr when the base layer cannot be set up.
    ENG_CREATE_FUNC(Memory_Playarea)
    // Lays out the close button, the optional background and the cards (their backs off-screen), schedules
    // the opening voice (0.9 s), the deal (0.8 s) and the back key (1.5 s), binds the touch listener.
    bool init() override;

    // Draws a different face for each pair and a free slot for each card, and places both nodes there.
    void RandomNumberGenerator();
    // Starts the looped "CARD ENTRY.mp3" and flies each back to its slot; StartGame follows.
    void DistributeCard();
    // Ends the deal: stops the loop and switches input on unless a card is turning.
    void StartGame();
    // Plays one of the four opening voices in the voice slot.
    void StartingVocal();
    // A card has finished opening: keeps it open, or settles the pair as a match or a mismatch.
    void Check_isCard_Match();
    // A burst of "eventPartical1.plist" at `point`, z 200, for 0.5 s.
    void ToolDoneParticleFn(const eng::Vec2& point);
    // Pops this game and pushes a new one in the same frame.
    void Replace_Scene();
    // Switch the engine's whole event dispatch (touches and keys of every listener) off / on.
    void TouchOff();
    void TouchOn();
    // Scheduled once 1.5 s after set-up: EnabledKeyBack.
    void startKeyBack();
    // Adds the back-key listener.
    void EnabledKeyBack();

    // Picks the first closed card the finger's area meets, or closes the game on the close button; claims
    // the touch only when neither happened.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    // Logs the point and parks the finger's area.
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    // The back key stops the layer's actions and all effects and pops the game.
    void onKeyReleased(eng::EventKeyboard::KeyCode key, eng::Event* event);
    // Stops the deal's loop when the game leaves before its deal has ended.
    void onExit() override;

    MemoryGrid grid;
    // In card-index order, which is also the dealing order.
    std::vector<Card> cards;
    eng::Sprite* closeButton = nullptr;
    // Null when "Memory_BG.png" is absent.
    eng::Sprite* background = nullptr;
    // "Memory_Touch.png": its box, centred on the finger, picks a card.
    eng::Sprite* touchArea = nullptr;

    // Cards open and not yet settled (0 to 2), and their indices.
    int openCount = 0;
    int openCards[2] = {0, 0};
    int matchedCount = 0;
    bool completed = false;
    // From a pick until the turn's input comes back.
    bool turning = false;
    // The voice slot (opening and praise voices share it) and the deal's loop (0 once stopped).
    unsigned voiceId = 0;
    unsigned dealLoopId = 0;

private:
    void pick(int index);
    void settleMatch(const Card& first, const Card& second);
    void settleMismatch(const Card& first, const Card& second);
    void speak(const std::string& voice);
    void parkTouchArea(const eng::Vec2& at);
    eng::Vec2 touchPoint;
};

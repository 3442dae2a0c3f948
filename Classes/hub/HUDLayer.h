#pragma once
// The hub that lies over every care room but the disco stage, and over the kitchen table: a home button,
// a row of seven circular buttons (the mini-game panel, then one per room with that room's need meter),
// the mini-game panel with its Indoor and Outdoor pages of game tiles, a glow over the current room's
// button, the bedroom's lamp icon and the tutorial alert of the living room's first visit.
//
// Sections of HUDLayer.cpp: construction (createActor and its steps) · lamp · per-frame update (meters,
// flashes, store, petting bonus, need flags, backing colours) · one-second tick · touches (home, page
// buttons, panel, room buttons) · mini-game tiles and scene changes · tutorial alert.
//
// A room makes its hub with create(), places it at (0, -2.5 × I5_Width) and adds it at z 50; the room owns
// it as a child and it goes away with the room, so every room change builds a new hub. The circular
// buttons are children tagged 111 (mini-games) and 112 to 117 (care, dress, food, toilet, bath, sleep, room
// numbers 1 to 6 = LastView); each carries, by tag: 1 the meter fill (a bottom-up ProgressTimer, 0..100),
// 2 the backing (button 111 has a second child tagged 2, its shine, added later), 3 the icon (button 111
// only), 5 the percent label and 6 the percent frame (buttons 112 to 117). Rooms run their meter
// animations on child 1 of button 111 + room number; the hub writes what they leave to the store every
// frame. Game thread only.
#include "platform/base/Vec2.h"
#include "platform/engine/Layer.h"

#include <array>

namespace eng {
class Event;
class EventListenerTouchOneByOne;
class Label;
class Menu;
class MenuItemImage;
class Node;
class ProgressTimer;
class Ref;
class Sprite;
class Touch;
}

class HUDLayer : public eng::Layer {
public:
    // Tag of the mini-game button; the button of room n (1..6) is tagged kMiniGameButtonTag + n.
    static constexpr int kMiniGameButtonTag = 111;
    // Children of a circular button, by tag.
    static constexpr int kMeterFillTag = 1;
    static constexpr int kBackingTag = 2;
    static constexpr int kIconTag = 3;
    static constexpr int kPercentLabelTag = 5;
    static constexpr int kPercentFrameTag = 6;
    // Tags of the tutorial alert's picture and next items.
    static constexpr int kAlertPictureTag = 1001;
    static constexpr int kAlertNextTag = 1002;

    // A new hub (autoreleased), built whole; nullptr only when the base layer cannot be set up.
    ENG_CREATE_FUNC(HUDLayer)
    HUDLayer();
    ~HUDLayer() override;
    // The construction: the touch listener (scene-graph priority, not swallowing) bound to the three touch
    // handlers, createActor(), the per-frame update. False only when the base layer fails.
    bool init() override;

    // Builds every node, clears the room flags isSleepingView, isDressupView, isDjView and isLightOn, starts
    // the pop-in, loads the meters from "View%d", marks the room of LastView and starts the one-second tick.
    // Called once, by init().
    void createActor();

    // The lamp icon shows the lamp switched on / off ("HUD_Lamp_On.png" / "HUD_Lamp_Of.png"). Only the
    // bedroom shows the lamp (it makes lampIcon and lampStroke visible itself).
    void LightOn();
    void LightOff();

    // Per frame: dress meter held at 100, percent labels, flashes of changed meters, "LastPercentage%d" and
    // "View%d" written (each flushed), petting bonus, the four need flags, backing colours. dt is unused.
    void update(float dt) override;
    // The one-second tick: counts tickCount and lowers care (every 35 s), toilet (25), food (25), sleep (50)
    // and bath (30) by 1, each written to "View%d" and flushed.
    void ProgressUpdate();

    // Touch began: the home button replaces the scene with a new title screen at once (not claimed);
    // every other touch is claimed. Moved: the point is stored. Ended: taps only (moved at most 10 units):
    // tiles, page buttons, panel close, mini-game button, room buttons.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    // The tile test of a touch end: a visible, idle tile hit by touchPoint pushes its game 0.5 s later.
    // While a game is on its way no other tile is taken.
    void MiniGameTouch();
    // Clears isKitchenView and replaces the running scene with the room of LastView (1..6; other values:
    // nothing).
    void ReplaceScene();
    // Pushes the game numbered selectedMiniGame (1..8; other values: nothing) over the room.
    void MiniGameReplaceScene();

    // Builds the tutorial alert on page 1 (mini-games): a menu of a nearly transparent backdrop, a picture
    // and a next button, and a hint label. Called by the living room on its first visit, once per hub.
    void Create_AlertView();
    // The menu call-back of the alert's three items: only the next item (tag 1002) turns the page; the
    // seventh press parks the alert off-screen and asks the host to start listening.
    void Alert(eng::Ref* sender);

    // The meter fill (child 1) of the circular button `tag` (111..117), or nullptr.
    eng::ProgressTimer* meterFill(int tag) const;

    // --- members (children of the hub unless said) ---

    // Bound to the three touch handlers; held by the dispatcher.
    eng::EventListenerTouchOneByOne* touchListener = nullptr;
    // The last touch point and where the current touch began, in the hub's own space.
    eng::Vec2 touchPoint;
    eng::Vec2 touchStartPoint;
    // The mini-game panel: its background, the two page buttons and its close button.
    eng::Sprite* panelBackground = nullptr;
    eng::Sprite* indoorButton = nullptr;
    eng::Sprite* outdoorButton = nullptr;
    eng::Sprite* panelCloseButton = nullptr;
    // The panel (or one of its pages) is open.
    bool isMiniGamePanelOpen = false;
    // The Indoor page: colouring book, memory game, snowman maker, jigsaw.
    eng::Sprite* indoorPageBackground = nullptr;
    std::array<eng::Sprite*, 4> indoorTiles{};
    eng::Sprite* indoorCloseButton = nullptr;
    // The Outdoor page: flying game, football game, fruit-slicing game, jumping game.
    eng::Sprite* outdoorPageBackground = nullptr;
    std::array<eng::Sprite*, 4> outdoorTiles{};
    eng::Sprite* outdoorCloseButton = nullptr;
    // The glow over the current room's button.
    eng::Sprite* currentRoomGlow = nullptr;
    // Seconds counted by ProgressUpdate since the hub was built.
    int tickCount = 0;
    // The mini-game number (1..8) of the last tile taken.
    int selectedMiniGame = 0;
    // Back to the title screen.
    eng::Sprite* homeButton = nullptr;
    // The circular button tagged 111 and the six room buttons tagged 112..117 (room order 1..6).
    eng::Sprite* miniGameButton = nullptr;
    std::array<eng::Sprite*, 6> roomButtons{};
    // The bedroom's lamp symbol and the ring behind it; hidden unless the bedroom shows them.
    eng::Sprite* lampIcon = nullptr;
    eng::Sprite* lampStroke = nullptr;
    // The tutorial alert (null until Create_AlertView): picture, next item, backdrop, hint label, the page
    // shown (1..7; 8 once closed) and the menu holding the three items.
    eng::MenuItemImage* alertPicture = nullptr;
    eng::MenuItemImage* alertNext = nullptr;
    eng::MenuItemImage* alertBackdrop = nullptr;
    eng::Label* alertLabel = nullptr;
    int alertPage = 0;
    eng::Menu* alertMenu = nullptr;

private:
    // --- construction steps ---
    void createHomeButton();
    void clearRoomFlags();
    void createPanel();
    void createPages();
    eng::Sprite* createPageButton(const char* englishImage, const char* textKey, float x);
    eng::Sprite* createCircularButton(int tag, const char* icon, float x);
    void createGlow();
    void createLamp();
    void popIn();
    void loadMeters();
    void hidePercentLabels();
    void markCurrentRoom();
    void startTick();

    // --- per-frame steps ---
    void showMeters();
    void storeMeters();
    void pettingBonus();
    void setNeedFlags();
    void colourBackings();
    void flashPercent(eng::Sprite* button);

    // --- touch steps ---
    void storePoint(eng::Touch* touch);
    bool hit(const eng::Node* node) const;
    bool pageButtonTouch();
    void panelTouch();
    void roomButtonTouch(int room);
    void openPanel();
    void closePanel();
    void showPage(const std::array<eng::Sprite*, 6>& page, bool show);
    std::array<eng::Sprite*, 6> indoorPage() const;
    std::array<eng::Sprite*, 6> outdoorPage() const;
    void pressPulse(eng::Node* node) const;

    float meter(int tag) const;
    void setMeter(int tag, float percent);
    eng::Sprite* button(int tag) const;
};

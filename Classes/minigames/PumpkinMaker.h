#pragma once
// The snowman and pumpkin maker, mini-game 3: a snowman on a background whose pumpkin, eyes, muffler,
// gloves, lips and clip-art ornament (ten looks each) and background (five looks) change by tapping
// thumbnails. A column of category buttons on the left chooses what the right-hand panel offers, five
// thumbnails a page, two pages for an item category. Pulses mark choices: the current category's button
// and each category's last chosen thumbnail (but thumbnail 1 of an item category) pulse, and a pulsing or
// fading sprite does not react. Nothing is kept between visits.
//
// The layer is scaled 0.8 in y; touches are taken in its own space. The close button acts when a touch
// begins on it, everything else when a touch ends. Game thread only.
#include "platform/engine/EventKeyboard.h"
#include "platform/engine/Layer.h"

#include <array>
#include <string>
#include <vector>

namespace eng {
class Event;
class Scene;
class Sprite;
class Touch;
}

class PumpkinMaker : public eng::Layer {
public:
    // One category: its button, its thumbnails (index 0 unused, 1 to 10; 1 to 5 for "Bg") and the sprite it
    // changes (the background for "Bg").
    struct Category {
        std::string name;
        eng::Sprite* button = nullptr;
        std::vector<eng::Sprite*> thumbnails;
        eng::Sprite* item = nullptr;
        // Thumbnails offered, 10 or 5.
        int count() const { return int(thumbnails.size()) - 1; }
    };

    // A new scene holding a new maker; the scene stays empty when the layer cannot be set up.
    static eng::Scene* createScene();
    // A new maker (autoreleased); nullptr when the base layer cannot be set up.
    ENG_CREATE_FUNC(PumpkinMaker)
    // Lays out the snowman in its default look with the "PumpKin" thumbnails offered; back key from 1 s.
    bool init() override;

    // Every thumbnail of every category at opacity 255 and hidden; running actions go on.
    void Hide_All_Item();
    // Shows thumbnails 1 to 5 of the current category, each fading in.
    void Open_First_Panel();
    // Every category button stops its actions and returns to scale 1.
    void Stop_All_Button_Actions();
    // Every thumbnail of the current category stops its actions and returns to scale 1.
    void Stop_All_Thumb_Action();
    // Adds the back-key listener.
    void EnabledKeyBack();

    // Claims every touch; the close button pops the game.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    // Logs the point, then the category, arrow and thumbnail checks, each on the same point.
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    // The back key stops the layer's actions and all effects and pops the game.
    void onKeyReleased(eng::EventKeyboard::KeyCode key, eng::Event* event);

    // The category called `name` ("PumpKin", "RightEye", "Mufler", "Gloves", "Lips", "Clipart", "Bg"), or
    // nullptr.
    Category* category(const std::string& name);

    // Top to bottom as the buttons stand.
    std::array<Category, 7> categories;
    // The current category's name.
    std::string currentCategory = "PumpKin";
    // True while thumbnails 6 to 10 are offered.
    bool secondPage = false;
    eng::Sprite* background = nullptr;
    eng::Sprite* closeButton = nullptr;
    eng::Sprite* panel = nullptr;
    eng::Sprite* downArrow = nullptr;
    eng::Sprite* upArrow = nullptr;

private:
    void checkCategories();
    void checkArrows();
    void checkThumbnails();
    void choose(Category& category, int n);
    void showPage(int first);
    bool hit(const eng::Sprite* sprite) const;
    eng::Vec2 touchPoint;
};

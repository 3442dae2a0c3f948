#pragma once
// The jigsaw, mini-game 4, in ten levels (JigsawLavel). Levels 1 to 5 open on a finished picture that
// falls apart into six shape parts after 0.5 s; levels 6 to 10 show twenty pieces of which four, chosen at
// random, wait in a tray below the picture at opacity 254 and scale 0.8. The child drags a part or piece
// (it hangs half its height above the finger); dropped less than 25 units from its own place it snaps in,
// otherwise it eases back to where it was picked up. When everything is in place the game pops itself and
// pushes the next level (after 10 comes 1).
//
// The layer is scaled 0.8 in y; touches and every position here are in the layer's own space. A cancelled
// touch counts as a miss. Game thread only.
#include "platform/engine/EventKeyboard.h"
#include "platform/engine/Layer.h"

#include <array>
#include <cstdint>

namespace eng {
class Event;
class Scene;
class Sprite;
class Touch;
}

class JigsawPuzzle : public eng::Layer {
public:
    // Sprite and point tables indexed from 1, as the parts and pieces are numbered.
    using Sprites = std::array<eng::Sprite*, 51>;
    // Opacity of a loose piece; a piece in place is fully opaque.
    static constexpr uint8_t kLoose = 254;
    // Tag of a piece's drop shadow (a child of the piece).
    static constexpr int kDropShadowTag = 1;

    // A new scene holding a new jigsaw for JigsawLavel; the scene stays empty when the layer cannot be set up.
    static eng::Scene* createScene();
    // A new jigsaw (autoreleased); nullptr when the base layer cannot be set up.
    ENG_CREATE_FUNC(JigsawPuzzle)
    // Lays out the level given by JigsawLavel; the back key from 1 s. False only when the base layer fails.
    bool init() override;

    // After each snap: "Puzzle Joint.mp3"; when all is in place, the next level replaces this one.
    void Check_Game_Complete();
    // Adds the back-key listener.
    void EnabledKeyBack();

    // Claims every touch: the close button pops the game (shown or not), else picks up the first free
    // part or piece under the finger.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    // The held part or piece follows the finger; the close button hides meanwhile.
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    // The held part or piece snaps in or eases back; the close button shows again.
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    // As a touch that ends away from every place: the held item eases back.
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;
    // The back key stops the layer's actions and all effects and pops the game.
    void onKeyReleased(eng::EventKeyboard::KeyCode key, eng::Event* event);

    eng::Sprite* closeButton = nullptr;
    eng::Sprite* background = nullptr;
    // Levels 1 to 5: the picture's shadow, the parts (1 to 6) and their hidden twins on their places.
    eng::Sprite* shadowPicture = nullptr;
    Sprites shapeParts{};
    Sprites placedImages{};
    // 6 in levels 1 to 5, 0 in levels 6 to 10.
    int partCount = 0;
    // The part being dragged, 0 = none, and where it rested when it was picked up.
    int selectedPart = 0;
    eng::Vec2 partStart;
    // Levels 6 to 10: the frame's shadow, the pieces (1 to 20) and their hidden twins on the grid.
    eng::Sprite* frameShadow = nullptr;
    Sprites pieces{};
    Sprites targetImages{};
    // Tray slots 1 to 4.
    std::array<eng::Vec2, 15> traySlots{};
    // The piece being dragged, 0 = none, and where it rested when it was picked up.
    int selectedPiece = 0;
    eng::Vec2 pieceStart;

private:
    void layOutShapeLevel(int level);
    void layOutPictureLevel(int level);
    void chooseLoosePieces();
    bool pickUpPiece();
    bool pickUpPart();
    void letGo(bool mayPlace);
    eng::Sprite* held() const;
    eng::Sprite* heldTarget() const;
    eng::Vec2 touchPoint;
};

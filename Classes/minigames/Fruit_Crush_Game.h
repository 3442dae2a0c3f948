#pragma once
// The fruit-slicing game, mini-game 7. Fruits (every 0.8 s) and bombs (every 4.0 s) are thrown up from below
// the screen on random arcs (FruitThrow); a touch slices whatever it is on, still or swiping. A fruit splits
// into two halves that fly apart; a half, sliceable once it is 0.2 s old (opacity 255), splits into two
// pieces that remove themselves; a bomb explodes and shakes the background, with no penalty. Praise voices
// reward cuts (at most one per 4 s) and a warning voice announces the first bomb. No score and no end: the
// close button (when a touch begins on it) or the back key pops the game.
//
// Every thrown thing carries its own per-frame slice test, an action on that thing. Things that were not
// sliced end their flight below the visible area and stay in the layer, as do cut effects and old streaks.
// The layer is scaled 0.8 in y; touches are taken in its own space. Game thread only.
#include "platform/base/Vec2.h"
#include "platform/engine/EventKeyboard.h"
#include "platform/engine/Layer.h"

namespace eng {
class Event;
class MotionStreak;
class ParticleSystemQuad;
class Scene;
class Sprite;
class Touch;
}

class Fruit_Crush_Game : public eng::Layer {
public:
    // Tag of each thing's slice test action.
    static constexpr int kSliceTestTag = 7109;
    // The praise voices, chosen by a random number's lowest three bits.
    static constexpr const char* kPraiseVoices[8] = {"Awesome.mp3", "Good Job.mp3", "Good.mp3",  "Great.mp3",
                                                      "Mind Blowing.mp3", "Smart.mp3", "Superb.mp3", "Very Good.mp3"};

    // A new scene holding a new game; the scene stays empty when the layer cannot be set up.
    static eng::Scene* createScene();
    // A new game (autoreleased); nullptr when the base layer cannot be set up.
    ENG_CREATE_FUNC(Fruit_Crush_Game)
    // Lays out background, close button and the stopped explosion; the back key from 1 s; throws from 0.9 s.
    bool init() override;

    // Schedules Fruits_Start once, 0.1 s later.
    void View_Start();
    // Starts throwing: a fruit every 0.8 s and a bomb every 4.0 s, each first one interval from now.
    void Fruits_Start();
    // Throws one fruit.
    void fruitsDroppingEffect();
    // Throws one bomb and tries the bomb warning now and 0.3 s later.
    void BombDroppingEffect();
    // The bomb warning, once per game and only while the praise lock is clear: the voice 0.5 s later.
    void Bomb_Vocal();
    // The slice test of a whole fruit or a bomb.
    void collectionChecking(eng::Node* thing);
    // The slice test of a half.
    void collectionChecking1(eng::Node* thing);
    // Clears the voice-busy flag.
    void Vocal_Reset();
    // Clears the praise lock.
    void Vocal_Reset1();
    // Adds the back-key listener.
    void EnabledKeyBack();

    // Stores the point, starts a new streak and sets the swipe flag; the close button pops the game.
    // Claims every touch.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    // Stores the point and draws the current streak to it.
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    // Stores the point, clears the swipe flag and logs the point.
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    // The back key stops the layer's actions (the pending warning voice with them) and all effects and pops
    // the game; other keys do nothing.
    void onKeyReleased(eng::EventKeyboard::KeyCode key, eng::Event* event);

    // The last touch, in the layer's space.
    eng::Vec2 touchPoint;
    // True from touch began to touch ended.
    bool swipe = false;
    // While true no praise voice starts.
    bool voiceBusy = false;
    // While true neither a praise voice nor the bomb warning starts.
    bool praiseLock = false;
    // 1 once the bomb warning has been given.
    int bombWarned = 0;
    eng::Sprite* background = nullptr;
    eng::Sprite* closeButton = nullptr;
    // "Bomb_Particle.plist", stopped until a bomb is sliced; null when the file cannot be read.
    eng::ParticleSystemQuad* bombExplosion = nullptr;
    // The streak of the latest touch; null before the first touch.
    eng::MotionStreak* currentStreak = nullptr;

private:
    // Adds `thing` at z 50 and runs its slice test (`test`) once a frame.
    void addThing(eng::Sprite* thing, void (Fruit_Crush_Game::*test)(eng::Node*));
    // A sprite of `image` at `position`, with `rotation`, added to the layer at z 50.
    eng::Sprite* addSprite(const std::string& image, const eng::Vec2& position, float rotation);
    // True when the touch, still down, lies in the 100 × 100 square about `thing`'s position.
    bool touched(const eng::Node* thing) const;
    // Stops `thing`'s actions, its slice test included, and returns its position.
    eng::Vec2 stopThing(eng::Node* thing) const;
    // A cut effect from `plist` at `p`, z 200, drawn with the image `texture`.
    void addCutEffect(const std::string& plist, const eng::Vec2& p, const std::string& texture);
    // Sends `part` flying from `p`: a short hop to p + (dx, 0), a turn by `degrees` over 2.0 s, and after
    // 0.32 s a fall to (p.x + 3·dx, endY) over `fallSeconds`.
    static void flyApart(eng::Node* part, const eng::Vec2& p, float dx, float degrees, float endY,
                         float fallSeconds, bool removeAfter);
    void sliceBomb(eng::Node* bomb);
    void sliceFruit(eng::Node* fruit);
    void praise();
    static void playEffect(const char* file);
};

/*
 * Builds one jigsaw level from JigsawLavel and plays it by dragging. init picks the kind of level
 * once, and from then on partCount is the switch: 0 means picture pieces, otherwise shape parts. A
 * touch stores the index of what it picked up, held and heldTarget turn that index into the sprite
 * and its hidden twin, and letGo compares their positions and clears the index. Each snap ends in
 * Check_Game_Complete, which reads progress from the sprites themselves, by opacity for pieces and
 * visibility for parts, and starts the next level when nothing is left to place.
 */
#include "minigames/JigsawPuzzle.h"

#include "frame/ScreenKeys.h"
#include "frame/ScreenExit.h"
#include "frame/ScreenScene.h"
#include "frame/GameState.h"
#include "frame/GoogleAnalytics.h"
#include "frame/SceneToolkit.h"
#include "frame/SoundAction.h"
#include "platform/audio/SimpleAudioEngine.h"
#include "platform/base/Random.h"
#include "platform/engine/DelayTime.h"
#include "platform/engine/Director.h"
#include "platform/engine/EaseBackOut.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/EventListenerKeyboard.h"
#include "platform/engine/EventListenerTouchOneByOne.h"
#include "platform/engine/MoveTo.h"
#include "platform/engine/ScaleTo.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Touch.h"

#include <cstdio>
#include <string>
#include <utility>

namespace {

constexpr int kParts = 6;
constexpr int kPieces = 20;
// Measured between the positions of the two sprites, not from the finger, and the limit itself is
// a miss: an offset of (15, 19) is about 24.2 and snaps, (16, 20) is about 25.6 and does not.
constexpr float kSnapDistance = 25;
// Where a placed part goes: its placed image stands in for it.
const eng::Vec2 kOffScreen(5454, 54564);

// Places of the six shape parts, one row per level 1 to 5.
const eng::Vec2 kPartTargets[5][kParts] = {
    {{392.98f, 726.65f}, {386.99f, 685.71f}, {383, 520.99f}, {517.78f, 462.08f}, {375.01f, 342.28f}, {304.13f, 485.04f}},
    {{415.95f, 654.77f}, {550.72f, 440.12f}, {421.94f, 595.86f}, {239.24f, 514}, {307.13f, 455.09f}, {457.88f, 438.12f}},
    {{351.05f, 689.71f}, {377.01f, 602.85f}, {515.78f, 544.95f}, {432.92f, 367.24f}, {306.13f, 466.08f}, {153.38f, 420.15f}},
    {{165.36f, 508.01f}, {425.93f, 538.96f}, {178.34f, 612.83f}, {419.94f, 644.78f}, {608.63f, 527.97f}, {389.99f, 416.16f}},
    {{450.89f, 663.75f}, {535.75f, 440.12f}, {378.01f, 306.34f}, {423.93f, 438.12f}, {325.1f, 459.09f}, {347.06f, 532.97f}},
};
// Where the parts fly to, the same in every shape level.
const eng::Vec2 kPartStarts[kParts] = {{152, 527}, {143, 789}, {611, 805}, {651, 548}, {633, 264}, {153, 262}};

// The twenty grid places, row by row from the top, the same in every picture level.
const eng::Vec2 kPieceTargets[kPieces] = {
    {162.36f, 855.44f}, {296.14f, 855.44f}, {472.85f, 874.4f},  {625.6f, 874.4f},
    {162.36f, 760.59f}, {297.14f, 741.62f}, {472.85f, 760.59f}, {625.6f, 780.56f},
    {182.33f, 664.75f}, {336.08f, 625.81f}, {471.86f, 646.78f}, {604.64f, 646.78f},
    {162.36f, 530.97f}, {315.11f, 530.97f}, {470.86f, 550.94f}, {603.64f, 530.97f},
    {161.37f, 417.16f}, {315.11f, 437.12f}, {470.86f, 436.12f}, {604.64f, 437.12f},
};
// Slot 1 lies 180 units left of slot 2, the others 170 apart.
const float kTrayX[5] = {0, 122.43f, 302.43f, 472.43f, 642.43f};
constexpr float kTrayY = 267.4f;

// An image name made from a pattern with two numbers: the level and the part or piece.
std::string imageOf(const char* pattern, int level, int index)
{
    // snprintf cuts a longer name at 63 characters and still ends it with a null. Level 3, part 2
    // with "Puzzle_%d_Part_%d.png" gives "Puzzle_3_Part_2.png".
    char name[64];
    std::snprintf(name, sizeof name, pattern, level, index);
    return name;
}

} // namespace

eng::Scene* JigsawPuzzle::createScene()
{
    return sceneWith<JigsawPuzzle>();
}

bool JigsawPuzzle::init()
{
    if (!eng::Layer::init())
        return false;
    GoogleAnalytics::sendScreen("Pellorin : BathView");
    background = createSprite(this, "Jigsaw_Bg.png", 384, 512, 0);
    closeButton = createSprite(this, "ViewClose.png", 684, 972, 50);
    // partCount is set only here. A value outside 1 to 5 leaves it at 0, which sends every later
    // touch and check down the picture branch.
    if (JigsawLavel >= 1 && JigsawLavel <= 5) {
        partCount = kParts;
        layOutShapeLevel(JigsawLavel);
    } else {
        layOutPictureLevel(JigsawLavel);
    }
    scheduleOnce([this](float) { EnabledKeyBack(); }, 1.0f, "EnabledKeyBack");

    auto* touches = eng::EventListenerTouchOneByOne::create();
    touches->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
    touches->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { onTouchMoved(t, e); };
    touches->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
    touches->onTouchCancelled = [this](eng::Touch* t, eng::Event* e) { onTouchCancelled(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);

    if (isIphone5) {
        setScaleY(0.8f);
        closeButton->setPositionY(closeButton->getPositionY() + 2.5f * I5_Width);
        // Under the layer's 0.8 this comes to 1.35 × 0.8 = 1.08 of the image's height.
        background->setScaleY(1.35f);
    }
    return true;
}

void JigsawPuzzle::layOutShapeLevel(int level)
{
    shadowPicture = createSprite(this, getFormatedString("Puzzle_%d_Shadow.png", level), 384, 525, 0);
    for (int i = 1; i <= kParts; ++i) {
        // Added before the parts at the same z, so a part lying on its place is drawn over its
        // twin.
        placedImages[i] = createSprite(this, imageOf("Puzzle_%d_Part_%d.png", level, i), 0, 0, 3);
        placedImages[i]->setVisible(false);
    }
    for (int i = 1; i <= kParts; ++i)
        shapeParts[i] = createSprite(this, imageOf("Puzzle_%d_Part_%d.png", level, i), 0, 0, 3);
    for (int i = 1; i <= kParts; ++i) {
        // The sprite tables count from 1 and the position tables from 0, hence both subtractions:
        // level 3, part 2 reads kPartTargets[2][1], which is (377.01, 602.85).
        placedImages[i]->setPosition(kPartTargets[level - 1][i - 1]);
        shapeParts[i]->setPosition(kPartStarts[i - 1]);
    }

    // The level opens on the whole picture, which falls apart after 0.5 s; a part in flight cannot be
    // picked up.
    for (int i = 1; i <= kParts; ++i) {
        // The scattered place has to be read before the next line moves the part onto the picture;
        // it is where the flight ends.
        const eng::Vec2 start = shapeParts[i]->getPosition();
        shapeParts[i]->setPosition(placedImages[i]->getPosition());
        // pickUpPart refuses a part with a running action, so the delay and the flight together
        // keep the parts out of reach for the first 1.1 s.
        shapeParts[i]->runAction(eng::Sequence::create(eng::DelayTime::create(0.5f),
                                                       eng::EaseBackOut::create(eng::MoveTo::create(0.6f, start))));
    }
    selectedPart = 0;
    runAction(eng::Sequence::create(eng::DelayTime::create(0.5f), SoundAction::create("Part separating.mp3", 2, 0)));
}

void JigsawPuzzle::layOutPictureLevel(int level)
{
    frameShadow = createSprite(this, "Jigsaw_Box_Shadow.png", 403.97f, 628, 0);
    for (int i = 1; i <= kPieces; ++i) {
        pieces[i] = createSprite(this, imageOf("Puzzle%d_%d.png", level, i), 0, 0, 3);
        const eng::Size size = pieces[i]->getContentSize();
        // As a child of the piece the shadow follows its moves and scaling; z -1 puts it behind
        // the piece, 2 units off centre on both axes.
        eng::Sprite* shadow = createSprite(pieces[i], getFormatedString("PuzzleShadow_%d.png", i),
                                           size.width / 2 + 2, size.height / 2 + 2, -1);
        shadow->setTag(kDropShadowTag);
        shadow->setVisible(false);
    }
    for (int i = 1; i <= kPieces; ++i)
        pieces[i]->setPosition(kPieceTargets[i - 1]);
    for (int i = 1; i <= kPieces; ++i) {
        // These twins are never shown. letGo only reads their positions as the places to snap to,
        // while the pieces themselves move about.
        targetImages[i] = createSprite(this, imageOf("Puzzle%d_%d.png", level, i), kPieceTargets[i - 1].x,
                                       kPieceTargets[i - 1].y, 3);
        targetImages[i]->setVisible(false);
    }
    for (int k = 1; k <= 4; ++k)
        traySlots[k] = eng::Vec2(kTrayX[k], kTrayY);
    // Has to come after the grid positions and the tray slots are set: it moves four pieces off
    // the grid into those slots, and placing the grid later would put them back.
    chooseLoosePieces();
    selectedPiece = 0;
}

void JigsawPuzzle::chooseLoosePieces()
{
    int order[kPieces];
    for (int k = 0; k < kPieces; ++k)
        order[k] = k + 1;
    // A random number of shuffles, none when the first draw is a multiple of 30.
    for (uint32_t c = 1;; ++c) {
        // The limit is drawn anew on each pass, so pass c stops with a chance of about c in 30.
        // Pass 30 always stops, which caps the shuffles at 29.
        if (c >= eng::Random::next() % 30 + 1)
            break;
        // Each step swaps entry k with one of the entries 0 to k. Swapping keeps every number
        // exactly once, so the four pieces taken below are all different.
        for (int k = 1; k < kPieces; ++k)
            std::swap(order[k], order[eng::Random::next() % uint32_t(k + 1)]);
    }
    // Entries 1 to 4 are used and entry 0 is passed over; with no shuffle at all the loose pieces
    // are 2, 3, 4 and 5.
    for (int k = 1; k <= 4; ++k) {
        eng::Sprite* loose = pieces[order[k]];
        loose->setPosition(traySlots[k]);
        // Opacity 254 is the mark of a piece still to be placed. pickUpPiece takes only such
        // pieces, and the level is not complete while one remains.
        loose->setOpacity(kLoose);
        loose->setScale(0.8f);
        loose->getChildByTag(kDropShadowTag)->setVisible(true);
    }
}

void JigsawPuzzle::EnabledKeyBack()
{
    listenToKeys(this);
}

bool JigsawPuzzle::onTouchBegan(eng::Touch* touch, eng::Event*)
{
    touchPoint = convertToNodeSpace(touch->getLocation());
    // Tested before the pieces, so a touch on the button never picks up what lies beneath it. The
    // tap sounds only if popScreen returns true.
    if (closeButton->getBoundingBox().containsPoint(touchPoint)) {
        if (popScreen(this))
            TapSound();
        return true;
    }
    if (partCount == 0)
        pickUpPiece();
    else
        pickUpPart();
    return true;
}

bool JigsawPuzzle::pickUpPiece()
{
    for (int i = 1; i <= kPieces; ++i) {
        eng::Sprite* piece = pieces[i];
        // Where boxes overlap the lowest number wins. A placed piece fails on opacity, and one
        // still easing back fails on its running actions, so the position stored below is one of
        // rest.
        if (piece->getBoundingBox().containsPoint(touchPoint) && piece->getOpacity() == kLoose &&
            piece->getNumberOfRunningActions() == 0) {
            TapSound();
            piece->runAction(eng::EaseBackOut::create(eng::ScaleTo::create(0.3f, 1)));
            pieceStart = piece->getPosition();
            selectedPiece = i;
            // z 4 lifts the piece above the others at 3 while it is dragged.
            reorderChild(piece, 4);
            return true;
        }
    }
    return false;
}

bool JigsawPuzzle::pickUpPart()
{
    for (int i = 1; i <= partCount; ++i) {
        eng::Sprite* part = shapeParts[i];
        // A placed part is hidden and so can't be taken again; its visible twin is not looked at
        // here.
        if (part->getBoundingBox().containsPoint(touchPoint) && part->isVisible() &&
            part->getNumberOfRunningActions() == 0) {
            TapSound();
            partStart = part->getPosition();
            selectedPart = i;
            reorderChild(part, 4);
            return true;
        }
    }
    return false;
}

eng::Sprite* JigsawPuzzle::held() const
{
    // Index 0 means nothing is held and gives nullptr, which onTouchMoved and letGo both test
    // before going on.
    if (partCount == 0)
        return selectedPiece ? pieces[selectedPiece] : nullptr;
    return selectedPart ? shapeParts[selectedPart] : nullptr;
}

eng::Sprite* JigsawPuzzle::heldTarget() const
{
    // Valid only while held() returns a sprite; with index 0 it would give the empty entry 0 of
    // the table.
    return partCount == 0 ? targetImages[selectedPiece] : placedImages[selectedPart];
}

void JigsawPuzzle::onTouchMoved(eng::Touch* touch, eng::Event*)
{
    touchPoint = convertToNodeSpace(touch->getLocation());
    eng::Sprite* item = held();
    if (!item)
        return;
    closeButton->setVisible(false);
    // Uses the unscaled height: for an item 180 units tall, a finger at y 300 puts the item at y
    // 390. That raised position is the one the snap test uses.
    item->setPosition(touchPoint.x, touchPoint.y + item->getContentSize().height / 2);
}

void JigsawPuzzle::onTouchEnded(eng::Touch* touch, eng::Event*)
{
    touchPoint = convertToNodeSpace(touch->getLocation());
    letGo(true);
}

void JigsawPuzzle::onTouchCancelled(eng::Touch* touch, eng::Event*)
{
    touchPoint = convertToNodeSpace(touch->getLocation());
    letGo(false);
}

void JigsawPuzzle::letGo(bool mayPlace)
{
    // Before the early return, so the button comes back whenever a touch ends or is cancelled.
    closeButton->setVisible(true);
    eng::Sprite* item = held();
    if (!item)
        return;
    eng::Sprite* target = heldTarget();
    if (mayPlace && item->getPosition().distance(target->getPosition()) < kSnapDistance) {
        if (partCount == 0) {
            item->setPosition(target->getPosition());
            // Full opacity both locks the piece against another pick-up and counts it as done in
            // Check_Game_Complete.
            item->setOpacity(255);
            selectedPiece = 0;
        } else {
            // Hiding the part is what counts it as done. The twin shown below takes over the
            // picture.
            item->setVisible(false);
            item->setPosition(kOffScreen);
            target->setVisible(true);
            selectedPart = 0;
        }
        Check_Game_Complete();
        return;
    }
    if (partCount == 0) {
        // Both actions run side by side for 0.5 s, back to the resting place and to tray size;
        // until they finish the piece can't be picked up.
        item->runAction(eng::EaseBackOut::create(eng::MoveTo::create(0.5f, pieceStart)));
        item->runAction(eng::EaseBackOut::create(eng::ScaleTo::create(0.5f, 0.8f)));
        selectedPiece = 0;
    } else {
        item->runAction(eng::EaseBackOut::create(eng::MoveTo::create(0.5f, partStart)));
        selectedPart = 0;
    }
    // Back to the common z, so that the next item held at 4 passes above this one.
    reorderChild(item, 3);
}

void JigsawPuzzle::Check_Game_Complete()
{
    eng::SimpleAudioEngine::getInstance()->playEffect("Puzzle Joint.mp3");
    if (partCount == 0) {
        // The sixteen pieces that started on the grid were never dimmed, so only the four loose
        // ones can stop the check here.
        for (int i = 1; i <= kPieces; ++i)
            if (pieces[i]->getOpacity() != 255)
                return;
        JigsawLavel += 1;
        // Level 10 becomes 11 and wraps to 1. The shape branch needs no wrap, since its highest
        // result is 5 + 1 = 6, the first picture level.
        if (JigsawLavel > 10)
            JigsawLavel = 1;
    } else {
        for (int i = 1; i <= partCount; ++i)
            if (shapeParts[i]->isVisible())
                return;
        JigsawLavel += 1;
    }
    // The level is advanced before this call because the new scene's init lays out whatever
    // JigsawLavel holds.
    restartScreen(this, &createScene);
}

void JigsawPuzzle::onKeyReleased(eng::EventKeyboard::KeyCode key, eng::Event*)
{
    if (stopForBackKey(this, key))
        popScreen(this);
}

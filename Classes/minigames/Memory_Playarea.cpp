/*
 * Runs a pair-finding game as a chain of timers, touches and action callbacks on one layer. Set-up
 * builds the cards and draws their faces and slots; timers then lead through the deal to
 * StartGame. From there a touch on a closed card goes to pick, whose flip ends in
 * Check_isCard_Match, and the second card of a turn is settled as a match or a mismatch.
 * openCount, openCards and turning carry the turn between these steps. Since pick switches input
 * off, each way out of a turn must switch it on again or lead to a new game, whose StartGame does
 * so.
 */
#include "minigames/Memory_Playarea.h"

#include "frame/ScreenKeys.h"
#include "frame/ScreenExit.h"
#include "frame/ScreenScene.h"
#include "frame/GameState.h"
#include "frame/SceneToolkit.h"
#include "platform/audio/SimpleAudioEngine.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/CallFunc.h"
#include "platform/engine/DelayTime.h"
#include "platform/engine/Director.h"
#include "platform/engine/EaseBackOut.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/EventListenerKeyboard.h"
#include "platform/engine/EventListenerTouchOneByOne.h"
#include "platform/engine/FadeTo.h"
#include "platform/engine/MoveTo.h"
#include "platform/engine/ParticleSystemQuad.h"
#include "platform/engine/ScaleTo.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Touch.h"
#include "platform/files/FileUtils.h"

#include <cmath>
#include <cstdint>

namespace {

// Must not be less than the number of pairs, or the face draw in RandomNumberGenerator would never
// end. The largest grid, 5 × 4, needs 10 of the 14.
constexpr int kFaceCount = 14;
// Between touches the finger's area waits far outside every card.
const eng::Vec2 kParked(10000, 1000000);
const eng::Vec2 kParkedAfterTouch(100000, 100000);

const char* const kOpeningVoices[] = {
    "HELLO KIDS LET'S CHECK YOUR MEMORY.mp3",
    "HELLO KIDS LET'S PLAY AN INETERESTING MEMORY GAME .mp3",
    "LET'S PLAY AN INETERESTING GAME A MEMORY GAME .mp3",
    "LET'S PLAY THE MEMORY GAME .mp3",
};

eng::SimpleAudioEngine* audio()
{
    return eng::SimpleAudioEngine::getInstance();
}

// A visible marker means that the card has not yet been part of a settled pair, so settleMatch
// uses it to recognise a pair found without an earlier mistake on either card.
bool markerShown(const Memory_Playarea::Card& card)
{
    eng::Node* marker = card.back->getChildByTag(Memory_Playarea::kMarkerTag);
    return marker && marker->isVisible();
}

void hideMarker(const Memory_Playarea::Card& card)
{
    if (eng::Node* marker = card.back->getChildByTag(Memory_Playarea::kMarkerTag))
        marker->setVisible(false);
}

// Puts `picture` at the centre of a card node under `tag`.
void addPicture(eng::Sprite* card, const std::string& picture, int tag)
{
    // The content size ignores the card's scale, and children are placed in the card's own
    // unscaled units, so the centre stays right whatever grid.scale is.
    const eng::Size size = card->getContentSize();
    createSprite(card, picture, size.width / 2, size.height / 2, 0)->setTag(tag);
}

} // namespace

eng::Scene* Memory_Playarea::createScene()
{
    return sceneWith<Memory_Playarea>();
}

bool Memory_Playarea::init()
{
    if (!eng::Layer::init())
        return false;

    scheduleOnce([this](float) { startKeyBack(); }, 1.5f, "startKeyBack");
    scheduleOnce([this](float) { StartingVocal(); }, 0.9f, "StartingVocal");

    touchArea = createSprite(this, "Memory_Touch.png", kParked.x, kParked.y, -1000);
    closeButton = createSprite(this, "ViewClose.png", 684, 957, 50);
    if (eng::FileUtils::getInstance()->isFileExist("Memory_BG.png"))
        background = createSprite(this, "Memory_BG.png", 384, 512, 0);

    // The grid needs the card image's size before any card exists, so a sprite with no parent is
    // made just to be measured.
    grid = MemoryGrid::forLevel(MemoryLevel, createSprite(nullptr, "AlphaMemoryBlnkCrd.png", 0, 0, 0)->getContentSize());
    cards.resize(grid.count());
    for (Card& card : cards) {
        card.face = createSprite(this, "AlphaMemoryBlnkCrd.png", 0, 0, 0);
        card.back = createSprite(this, "AlphaMemoryBlnkCrd.png", 0, 0, 0);
        addPicture(card.back, "Memory_QUE.png", kMarkerTag);
    }
    // setScale sets both axes, so the x-scale of 0 that closes a face has to be set after it.
    for (Card& card : cards) {
        card.face->setScale(grid.scale);
        card.back->setScale(grid.scale);
        card.face->setScaleX(0);
    }
    RandomNumberGenerator();

    // Has to follow the draw, which fills in card.slot and puts the backs on their slots. Negating
    // both coordinates hides a back beyond the lower-left corner: a slot at (200, 300) gives
    // (-200, -300), and DistributeCard flies it in from there.
    for (Card& card : cards) {
        const eng::Vec2 slot = grid.slots[card.slot];
        card.back->setPosition(-slot.x, -slot.y);
    }
    scheduleOnce([this](float) { DistributeCard(); }, 0.8f, "DistributeCard");
    eng::log("TotalCard ???:: %d", grid.count());

    auto* touches = eng::EventListenerTouchOneByOne::create();
    touches->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
    touches->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { onTouchMoved(t, e); };
    touches->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);

    // The background's 1.35 is multiplied by the layer's 0.8, giving 1.08 of its image height on
    // screen. Touches are converted to the layer's space, so hit tests need no correction for this
    // scale.
    if (isIphone5) {
        setScaleY(0.8f);
        closeButton->setPositionY(closeButton->getPositionY() + 2.5f * I5_Width);
        if (background)
            background->setScaleY(1.35f);
    }
    return true;
}

// Draws by trial: a face or slot already taken is simply drawn again. This ends because there are
// more faces than pairs and exactly as many slots as cards. Faces count from 1, hence the extra
// element in faceTaken. With 4 cards, m = 0 fills cards 0 and 1 and m = 1 fills cards 2 and 3.
void Memory_Playarea::RandomNumberGenerator()
{
    bool faceTaken[kFaceCount + 1] = {};
    std::vector<bool> slotTaken(cards.size(), false);
    for (std::size_t m = 0; 2 * m + 1 < cards.size(); ++m) {
        int face = 0;
        do
            face = int(eng::Random::below(kFaceCount)) + 1;
        while (faceTaken[face]);
        faceTaken[face] = true;
        for (std::size_t k = 2 * m; k <= 2 * m + 1; ++k) {
            Card& card = cards[k];
            addPicture(card.face, getFormatedString("Card_Type_1_No_%d.png", face), kFacePictureTag);
            card.faceNumber = face;
            // The number itself is stored in the pointer; it is no address, so it must not be
            // dereferenced or freed.
            card.face->setUserData(reinterpret_cast<void*>(std::intptr_t(face)));
            int slot = 0;
            do
                slot = int(eng::Random::below(uint32_t(cards.size())));
            while (slotTaken[slot]);
            slotTaken[slot] = true;
            card.slot = slot;
            card.face->setPosition(grid.slots[slot]);
            card.back->setPosition(grid.slots[slot]);
        }
    }
}

void Memory_Playarea::DistributeCard()
{
    dealLoopId = audio()->playEffect("CARD ENTRY.mp3", true);
    for (std::size_t k = 0; k < cards.size(); ++k) {
        eng::Sprite* back = cards[k].back;
        back->stopAllActions();
        back->runAction(eng::Sequence::create(
            eng::DelayTime::create(0.1f * float(k + 1)),
            eng::EaseBackOut::create(eng::MoveTo::create(0.2f, grid.slots[cards[k].slot]))));
    }
    // Timed from the start of the deal: 4 cards give 0.5 s, 20 cards 2.1 s. The last of 4 backs
    // sets off at 0.4 s and moves for 0.2 s, so it is still arriving when StartGame runs.
    scheduleOnce([this](float) { StartGame(); }, 0.1f + 0.1f * float(cards.size()), "StartGame");
}

void Memory_Playarea::StartGame()
{
    audio()->stopEffect(dealLoopId);
    dealLoopId = 0;
    // A card picked during the deal gives input back itself when its turn is over.
    if (!turning)
        TouchOn();
}

void Memory_Playarea::StartingVocal()
{
    // The bound must equal the number of entries in kOpeningVoices.
    speak(kOpeningVoices[eng::Random::below(4)]);
}

// Stopping the previous voice first keeps an opening line and a praise line from talking over each
// other.
void Memory_Playarea::speak(const std::string& voice)
{
    audio()->stopEffect(voiceId);
    voiceId = audio()->playEffect(voice);
}

// A false result means that this touch sends no move or end, so pick parks the finger's area
// itself; onTouchEnded parks it only for touches that hit nothing.
bool Memory_Playarea::onTouchBegan(eng::Touch* touch, eng::Event*)
{
    touchPoint = convertToNodeSpace(touch->getLocation());
    touchArea->setPosition(touchPoint);
    if (closeButton->getBoundingBox().containsPoint(touchPoint)) {
        if (popScreen(this))
            TapSound();
        // Picking a card now would switch input off with no turn left to switch it on again.
        return false;
    }
    const eng::Rect area = touchArea->getBoundingBox();
    for (std::size_t k = 0; k < cards.size(); ++k) {
        // An open card's back has x-scale 0, which keeps open and matched cards from being picked
        // again. When the area meets several backs, the lowest card index wins, not the nearest
        // card.
        if (cards[k].back->getScaleX() > 0 && cards[k].back->getBoundingBox().intersectsRect(area)) {
            pick(int(k));
            return false;
        }
    }
    return true;
}

// openCount is 0 or 1 here and is raised only when the flip ends, 0.5 s later. Input is off in
// between, so no second pick can overwrite the same openCards entry.
void Memory_Playarea::pick(int index)
{
    const Card& card = cards[index];
    TapSound();
    TouchOff();
    turning = true;
    openCards[openCount] = index;
    audio()->playEffect("CARD FLIP.mp3");
    // Only the x-scale changes: the back narrows to nothing in 0.25 s, then the face widens for
    // 0.25 s, which looks like a card turning over.
    card.back->runAction(eng::ScaleTo::create(0.25f, 0, grid.scale));
    card.face->runAction(eng::Sequence::create(eng::DelayTime::create(0.25f), eng::ScaleTo::create(0.25f, grid.scale),
                                               eng::CallFunc::create([this] { Check_isCard_Match(); })));
    touchArea->setPosition(kParked);
}

void Memory_Playarea::onTouchMoved(eng::Touch* touch, eng::Event*)
{
    touchPoint = convertToNodeSpace(touch->getLocation());
}

void Memory_Playarea::onTouchEnded(eng::Touch* touch, eng::Event*)
{
    touchPoint = convertToNodeSpace(touch->getLocation());
    eng::log("%d %d", int(std::lround(touchPoint.x)), int(std::lround(touchPoint.y)));
    touchArea->setPosition(kParkedAfterTouch);
}

// The first card raises openCount to 1 and just returns input; the second raises it to 2 and
// settles the pair, after which the count starts again at 0.
void Memory_Playarea::Check_isCard_Match()
{
    openCount += 1;
    if (openCount != 2) {
        turning = false;
        TouchOn();
        return;
    }
    const Card& first = cards[openCards[0]];
    const Card& second = cards[openCards[1]];
    if (first.faceNumber == second.faceNumber)
        settleMatch(first, second);
    else
        settleMismatch(first, second);
    openCount = 0;
}

// Input comes back at once, while the cards still pulse and fade, so the next pick need not wait.
// The last pair switches it off again further down, so that order matters.
void Memory_Playarea::settleMatch(const Card& first, const Card& second)
{
    turning = false;
    TouchOn();
    speak(getFormatedString("APPRECIATION_%d.mp3", int(eng::Random::below(8)) + 1));
    if (markerShown(first) && markerShown(second)) {
        hideMarker(first);
        hideMarker(second);
        ToolDoneParticleFn(first.face->getPosition());
        ToolDoneParticleFn(second.face->getPosition());
        audio()->playEffect("1 TIME RIGHT PARTICLE.mp3");
    } else {
        audio()->playEffect("match sparkle.mp3");
    }
    audio()->playEffect("match sparkle.mp3");
    ToolDoneParticleFn(first.face->getPosition());
    ToolDoneParticleFn(second.face->getPosition());

    for (const Card* card : {&first, &second}) {
        card->face->stopAllActions();
        // The pulse adds a fixed 0.1 to the scale: 1 grows to 1.1, while 0.5 grows to 0.6, a fifth
        // larger.
        card->face->runAction(eng::Sequence::create(eng::ScaleTo::create(0.1f, grid.scale + 0.1f),
                                                    eng::ScaleTo::create(0.2f, grid.scale),
                                                    eng::FadeTo::create(0.5f, 100)));
        // The picture has its own fade; its 0.3 s wait equals the 0.1 s and 0.2 s of the pulse, so
        // card and picture fade together.
        if (eng::Node* picture = card->face->getChildByTag(kFacePictureTag))
            picture->runAction(eng::Sequence::create(eng::DelayTime::create(0.3f), eng::FadeTo::create(0.5f, 100)));
    }

    // Counts cards, not pairs: a 2 × 2 board is complete at 4, after two matches.
    matchedCount += 2;
    if (matchedCount >= int(cards.size()) && !completed) {
        // Must come before Replace_Scene is scheduled, or it would cancel that too.
        unscheduleAllCallbacks();
        completed = true;
        TouchOff();
        // Raised before the new scene is built, because init reads it to choose the grid. Level 4
        // leads to 5, and 5 is then repeated.
        if (MemoryLevel < 5)
            MemoryLevel += 1;
        scheduleOnce([this](float) { Replace_Scene(); }, 0.8f, "Replace_Scene");
    }
}

// The faces close in 0.2 s, then the backs open in 0.2 s, so input returns after 0.4 s. Only the
// second card's sequence carries the callback, so the turn ends once, when both backs are open
// again.
void Memory_Playarea::settleMismatch(const Card& first, const Card& second)
{
    audio()->playEffect("wrong tap.mp3");
    speak(getFormatedString("WRONG_APPRECIATION_%d.mp3", int(eng::Random::below(4)) + 1));
    hideMarker(first);
    hideMarker(second);
    for (const Card* card : {&first, &second}) {
        card->face->runAction(eng::ScaleTo::create(0.2f, 0, grid.scale));
        auto* close = eng::Sequence::create(eng::DelayTime::create(0.2f), eng::ScaleTo::create(0.2f, grid.scale));
        if (card == &second)
            close = eng::Sequence::create(close, eng::CallFunc::create([this] {
                                              turning = false;
                                              TouchOn();
                                          }));
        card->back->runAction(close);
    }
}

void Memory_Playarea::ToolDoneParticleFn(const eng::Vec2& point)
{
    if (eng::ParticleSystemQuad* burst = AddParticle(this, "eventPartical1.plist", point, false, true, 200)) {
        burst->setScale(1);
        burst->setDuration(0.5f);
    }
}

void Memory_Playarea::Replace_Scene()
{
    restartScreen(this, &createScene);
}

// A plain on/off state, not a count: the latest call decides, however many came before.
void Memory_Playarea::TouchOff()
{
    getEventDispatcher()->setEnabled(false);
}

void Memory_Playarea::TouchOn()
{
    getEventDispatcher()->setEnabled(true);
}

void Memory_Playarea::startKeyBack()
{
    EnabledKeyBack();
}

void Memory_Playarea::EnabledKeyBack()
{
    listenToKeys(this);
}

// The game is popped only if stopForBackKey accepts the key.
void Memory_Playarea::onKeyReleased(eng::EventKeyboard::KeyCode key, eng::Event*)
{
    if (stopForBackKey(this, key))
        popScreen(this);
}

void Memory_Playarea::onExit()
{
    // Closed during the first game's deal: the loop would otherwise play on in the room.
    if (dealLoopId != 0) {
        audio()->stopEffect(dealLoopId);
        dealLoopId = 0;
    }
    eng::Layer::onExit();
}

/*
 * Runs the bar of round buttons laid over a room: it shows and lowers the need meters, and moves
 * the player to another room or into a mini-game. A meter's live value is the percentage of its
 * button's progress bar; the store is read when the hub is built and written back from then on.
 * Each frame shows and stores the values and derives the need flags, while a one-second tick
 * lowers them. A tap ends in LastView or selectedMiniGame, and a delayed action then changes the
 * scene. The buttons must exist before any meter is touched.
 */
#include "hub/HUDLayer.h"

#include "frame/GameState.h"
#include "frame/Language.h"
#include "frame/SceneToolkit.h"
#include "frame/ScreenExit.h"
#include "frame/demoClass.h"
#include "hub/MainScreen.h"
#include "kitchen/KitchenView.h"
#include "minigames/FlappyFruit_Level3.h"
#include "minigames/Foot_ball.h"
#include "minigames/Fruit_Crush_Game.h"
#include "minigames/JigsawPuzzle.h"
#include "minigames/JumpingGame.h"
#include "minigames/Memory_Playarea.h"
#include "minigames/PaintView.h"
#include "minigames/PumpkinMaker.h"
#include "platform/audio/SimpleAudioEngine.h"
#include "platform/base/Random.h"
#include "platform/engine/Action.h"
#include "platform/engine/CallFunc.h"
#include "platform/engine/DelayTime.h"
#include "platform/engine/Director.h"
#include "platform/engine/EaseBackOut.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/EventListenerTouchOneByOne.h"
#include "platform/engine/FadeIn.h"
#include "platform/engine/FadeOut.h"
#include "platform/engine/Hide.h"
#include "platform/engine/Label.h"
#include "platform/engine/Menu.h"
#include "platform/engine/MenuItemImage.h"
#include "platform/engine/ProgressTimer.h"
#include "platform/engine/RotateTo.h"
#include "platform/engine/ScaleTo.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/Show.h"
#include "platform/engine/Spawn.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Touch.h"
#include "platform/store/UserDefault.h"
#include "rooms/BathView.h"
#include "rooms/CareView.h"
#include "rooms/DressupView.h"
#include "rooms/SleepingView.h"
#include "rooms/ToiletView.h"

#include <cstdio>
#include <string>

namespace {

// The tags must stay consecutive, because they double as indexes: tag - 112 is the place in
// roomButtons and tag - 111 the LastView number. Food, 114, is roomButtons[2] and room 3. They are
// also part of the stored key names.
constexpr int kCareTag = 112;
constexpr int kDressTag = 113;
constexpr int kFoodTag = 114;
constexpr int kToiletTag = 115;
constexpr int kBathTag = 116;
constexpr int kSleepTag = 117;
constexpr const char* kFont = "Arial Rounded MT Bold";
// Tag of the hub's sequence that pushes the chosen game.
constexpr int kMiniGamePushTag = 7001;

// The circular buttons, tag 111 to 117, in the order they are built.
struct ButtonSpec {
    int tag;
    const char* icon;
    float x;
};
constexpr ButtonSpec kButtons[] = {
    {111, "HUD_Minigame.png", 70},  {kCareTag, "HUD_Care.png", 175},     {kDressTag, "HUD_Dress.png", 280},
    {kFoodTag, "HUD_Kitchen.png", 385}, {kToiletTag, "HUD_Toilet.png", 490}, {kBathTag, "HUD_Bath.png", 595},
    {kSleepTag, "HUD_Bed_Time.png", 700},
};
constexpr float kButtonY = 70;

// The one-second decrements, in the order they are applied.
struct DecaySpec {
    int tag;
    int period;
};
// A period is in ticks of one second, each tick that divides by it costing 1 percent. After 50
// ticks toilet and food have lost 2, care, bath and sleep 1. Dress has no entry, as update() holds
// it at 100.
constexpr DecaySpec kDecay[] = {{kCareTag, 35}, {kToiletTag, 25}, {kFoodTag, 25}, {kSleepTag, 50}, {kBathTag, 30}};

// The need flags, in the order they are written: 1 below 50, 2 up to and including `upper`, else 0.
struct NeedFlagSpec {
    int* flag;
    int tag;
    float upper;
};
// With the toilet's upper bound of 75, a meter of 49 gives 1, 50 and 75 give 2, and 76 gives 0.
// Care and food have 100 as their bound, so a full meter still gives 2.
const NeedFlagSpec kNeedFlags[] = {
    {&isWantToilet, kToiletTag, 75}, {&isTired, kCareTag, 100}, {&isHungry, kFoodTag, 100}, {&isSleepy, kSleepTag, 90}};

// The meters written to "View%d" every frame: all but the dress meter.
constexpr int kStoredMeters[] = {kCareTag, kFoodTag, kToiletTag, kBathTag, kSleepTag};

// The room of each LastView 1..6.
constexpr SceneFactory kRooms[] = {&CareView::createScene, &DressupView::createScene, &KitchenView::createScene,
                                   &ToiletView::createScene, &BathView::createScene, &SleepingView::createScene};
// The game of each mini-game number 1..8.
constexpr SceneFactory kGames[] = {&PaintView::createScene,         &Memory_Playarea::createScene,
                                   &PumpkinMaker::createScene,      &JigsawPuzzle::createScene,
                                   &FlappyFruit_Level3::createScene, &Foot_ball::createScene,
                                   &Fruit_Crush_Game::createScene,  &JumpingGame::createScene};

// The alert's pages 2 to 7: the hint text key and the picture of each.
struct AlertPageSpec {
    const char* textKey;
    const char* picture;
};
constexpr AlertPageSpec kAlertPages[] = {
    {"CareViewHintText", "Alert_Care_VIew.png"},       {"DressupViewHintText", "Alert_Dress_View.png"},
    {"KitchenViewHintText", "Alert_Food_View.png"},    {"ToiletViewHintText", "Alert_Toiler_View.png"},
    {"BathViewHintText", "Alert_Bath_View.png"},       {"SleepingViewHintText", "Alert_Sleeping_View.png"},
};

// Two key families per meter: "View114" holds the value the next hub loads, "LastPercentage114"
// the value last shown, which is used only to notice a change.
std::string viewKey(int tag) { return "View" + std::to_string(tag); }
std::string lastPercentageKey(int tag) { return "LastPercentage" + std::to_string(tag); }

eng::UserDefault* store() { return eng::UserDefault::getInstance(); }

// A point of the hub's layout in design units, times the window factors (1 at the design resolution).
eng::Vec2 at(float x, float y) { return eng::Vec2(x * windowFactorX(), y * windowFactorY()); }

// A sprite at a layout point of the hub, scaled by the window factors.
eng::Sprite* hubSprite(eng::Node* hub, const char* image, float x, float y, int z)
{
    // The place is scaled here and the size in createSprite, which does so because the hub is a
    // layer. With both factors at 2, the point (70, 70) becomes (140, 140).
    const eng::Vec2 p = at(x, y);
    return createSprite(hub, image, p.x, p.y, z);
}

// A child placed at the foot of its parent button: (w/2, 0), anchor (0.5, 0).
eng::Sprite* footChild(eng::Sprite* button, const char* image, int tag)
{
    // Made without a parent and added by hand, because createSprite takes no tag. The child stays
    // unscaled and follows the button's own scale.
    const eng::Size size = button->getContentSize();
    eng::Sprite* child = createSprite(nullptr, image, size.width / 2, 0, 0);
    child->setAnchorPoint(eng::Vec2(0.5f, 0));
    button->addChild(child, 0, tag);
    return child;
}

} // namespace

HUDLayer::HUDLayer() = default;
HUDLayer::~HUDLayer() = default;

bool HUDLayer::init()
{
    if (!eng::Layer::init())
        return false;
    touchListener = eng::EventListenerTouchOneByOne::create();
    touchListener->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
    touchListener->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { onTouchMoved(t, e); };
    touchListener->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener, this);
    // Must come before scheduleUpdate: update() reads every button's meter without a null check.
    createActor();
    scheduleUpdate();
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// Construction
// ---------------------------------------------------------------------------------------------------------

void HUDLayer::createActor()
{
    // The order matters. The glow takes its place from the care button, popIn scales buttons and
    // glow, and loadMeters writes into bars that createCircularButton made. The percent labels are
    // all hidden before markCurrentRoom brings back the one of the current room.
    createHomeButton();
    clearRoomFlags();
    createPanel();
    createPages();
    for (const ButtonSpec& spec : kButtons) {
        eng::Sprite* made = createCircularButton(spec.tag, spec.icon, spec.x);
        // The mini-game button stays out of roomButtons because it belongs to no room; as an index
        // its tag would give -1.
        if (spec.tag == kMiniGameButtonTag)
            miniGameButton = made;
        else
            roomButtons[spec.tag - kCareTag] = made;
    }
    createGlow();
    createLamp();
    popIn();
    loadMeters();
    hidePercentLabels();
    markCurrentRoom();
    startTick();
}

void HUDLayer::createHomeButton()
{
    homeButton = hubSprite(this, "Setting_home.png", 70, 950 + 5 * I5_Width, 0);
}

void HUDLayer::clearRoomFlags()
{
    isSleepingView = false;
    isDressupView = false;
    isDjView = false;
    isLightOn = false;
}

void HUDLayer::createPanel()
{
    panelBackground = hubSprite(this, "HUD_Transprent_Panel.png", 318, 69, 5);
    indoorButton = createPageButton("HUD_Indoor.png", "Indoor", 235);
    outdoorButton = createPageButton("HUD_Outdooe.png", "Outdoor", 445);
    panelCloseButton = hubSprite(this, "HUD_Close_Btn.png", 574, 112, 5);
    isMiniGamePanelOpen = false;
    // Hidden nodes fail hit(), so these take no taps until openPanel shows them.
    for (eng::Sprite* node : {panelBackground, indoorButton, outdoorButton, panelCloseButton})
        node->setVisible(false);
}

eng::Sprite* HUDLayer::createPageButton(const char* englishImage, const char* textKey, float x)
{
    // English has a picture of its own for each button. Other languages share the empty one and
    // get the word as a child label, which hides and shows with its button. When no label can be
    // made the button stays blank but still works.
    if (LanguageID == kEnglishLanguageID)
        return hubSprite(this, englishImage, x, 70, 5);
    eng::Sprite* pageButton = hubSprite(this, "Indoor_Empty.png", x, 70, 5);
    const eng::Size size = pageButton->getContentSize();
    if (eng::Label* label = eng::Label::createWithSystemFont(QelMultiLanguageString(textKey), kFont, 30)) {
        label->setPosition(eng::Vec2(size.width / 2, size.height / 2));
        label->setHorizontalAlignment(eng::TextHAlignment::CENTER);
        pageButton->addChild(label);
    }
    return pageButton;
}

void HUDLayer::createPages()
{
    const char* indoor[] = {"Indoor_Coulring_book.png", "Indoor_Memory.png", "Indoor_pumpkin_Maker.png",
                            "Indoor_Puzzle.png"};
    const char* outdoor[] = {"Outdoor_Dedizu_Zavav.png", "Outdoor_football.png", "Outdoor_Fruite_Ninja.png",
                             "Outdoor_jumping_Witch.png"};
    const float tileX[] = {194, 324, 454, 584};

    // Everything here has z-order 5, and nodes of equal order draw in the order they were added,
    // so each background has to be made before its tiles and close button.
    indoorPageBackground = hubSprite(this, "HUD_Transprent_Panel.png", 384, 69, 5);
    for (int i = 0; i < 4; ++i)
        indoorTiles[i] = hubSprite(this, indoor[i], tileX[i], 70, 5);
    indoorCloseButton = hubSprite(this, "HUD_Close_Btn.png", 645, 116, 5);

    outdoorPageBackground = hubSprite(this, "HUD_Transprent_Panel.png", 384, 69, 5);
    for (int i = 0; i < 4; ++i)
        outdoorTiles[i] = hubSprite(this, outdoor[i], tileX[i], 70, 5);
    outdoorCloseButton = hubSprite(this, "HUD_Close_Btn.png", 645, 116, 5);

    showPage(indoorPage(), false);
    showPage(outdoorPage(), false);
}

// Builds one button from layers of equal z-order, so the order of adding is the order of drawing:
// stroke, white backing, coloured fill, shine, icon. The other methods find the button and its
// parts by tag alone.
eng::Sprite* HUDLayer::createCircularButton(int tag, const char* icon, float x)
{
    eng::Sprite* made = hubSprite(this, "HUD_Stroke.png", x, kButtonY, 5);
    made->setTag(tag);
    const bool isMiniGame = tag == kMiniGameButtonTag;
    const eng::Size size = made->getContentSize();

    footChild(made, "HUD_White_Part.png", kBackingTag);

    eng::ProgressTimer* fill = eng::ProgressTimer::create(createSprite(nullptr, "HUD_White_Part.png", 0, 0, 0));
    fill->setType(eng::ProgressTimer::Type::BAR);
    // A midpoint at the bottom and a change rate of (0, 1) make the bar grow upwards at full
    // width: 50 percent shows the lower half.
    fill->setMidpoint(eng::Vec2(0, 0));
    fill->setBarChangeRate(eng::Vec2(0, 1));
    // Only the starting value. loadMeters replaces it for tags 112 to 117, while the mini-game
    // button, which has no meter, stays full.
    fill->setPercentage(100);
    fill->setColor(eng::Color3B(185, 230, 44));
    fill->setPosition(eng::Vec2(size.width / 2, size.height / 2));
    made->addChild(fill, 0, kMeterFillTag);

    footChild(made, "HUD_Shinig.png", isMiniGame ? kBackingTag : eng::Node::INVALID_TAG);
    // Only the mini-game button's icon needs a tag: markCurrentRoom looks it up to dim it together
    // with the button.
    footChild(made, icon, isMiniGame ? kIconTag : eng::Node::INVALID_TAG);
    if (isMiniGame)
        return made;

    const eng::Vec2 labelPlace(size.width / 2, size.height + 15);
    if (eng::Label* label = eng::Label::createWithSystemFont("100%", kFont, 15)) {
        label->setColor(eng::Color3B::BLACK);
        label->setPosition(labelPlace);
        made->addChild(label, 0, kPercentLabelTag);
    }
    // Its z-order of -1 keeps the frame behind the percentage text, although it is added later.
    eng::Sprite* frame = createSprite(nullptr, "PercentageFrame.png", labelPlace.x, labelPlace.y, 0);
    frame->setScaleX(1.2f);
    made->addChild(frame, -1, kPercentFrameTag);
    return made;
}

void HUDLayer::createGlow()
{
    const eng::Vec2 place = button(kCareTag)->getPosition();
    currentRoomGlow = createSprite(this, "HUDBUTTON_glow.png", place.x, place.y, 5);
    currentRoomGlow->setScale(0.92f);
}

// Both parts sit at z-order 4, below the buttons. LightOn and LightOff change the icon's picture
// and leave its visibility alone.
void HUDLayer::createLamp()
{
    lampStroke = hubSprite(this, "HUD_LampStroke.png", 700, 148, 4);
    lampIcon = hubSprite(this, "HUD_Lamp_On.png", 704, 211, 4);
    lampStroke->setVisible(false);
    lampIcon->setVisible(false);
}

// Scales each button from 0 up to the window factors, the glow to 0.92 of them. The movement lasts
// 0.7 s with its delay, and since hit() refuses a node with running actions, no button can be
// tapped before it ends.
void HUDLayer::popIn()
{
    auto popTo = [](eng::Node* node, float scale) {
        node->setScale(0);
        node->runAction(eng::Sequence::create(
            eng::DelayTime::create(0.2f),
            eng::EaseBackOut::create(eng::ScaleTo::create(0.5f, scale * windowFactorX(), scale * windowFactorY()))));
    };
    for (const ButtonSpec& spec : kButtons)
        popTo(button(spec.tag), 1.0f);
    popTo(currentRoomGlow, 0.92f);
}

void HUDLayer::loadMeters()
{
    for (int tag = kCareTag; tag <= kSleepTag; ++tag)
        setMeter(tag, store()->getFloatForKey(viewKey(tag)));
}

void HUDLayer::hidePercentLabels()
{
    for (int tag = kCareTag; tag <= kSleepTag; ++tag) {
        // The null check matters for the label, which is missing when the system font could not
        // make one.
        for (int child : {kPercentLabelTag, kPercentFrameTag})
            if (eng::Node* node = button(tag)->getChildByTag(child))
                node->setVisible(false);
    }
}

void HUDLayer::markCurrentRoom()
{
    // With any other value no room is marked: the glow stays on the care button, no percentage is
    // shown and the mini-game button keeps full opacity.
    if (LastView < 1 || LastView > 6)
        return;
    // LastView 3 leads to tag 114, the kitchen button.
    eng::Sprite* current = button(kMiniGameButtonTag + LastView);
    currentRoomGlow->setPosition(current->getPosition());

    // More than looks: panelTouch takes a tap on the mini-game button only at opacity 255, so the
    // panel opens from room 1 alone. Anyone changing the dimming changes that rule too.
    const uint8_t opacity = LastView == 1 ? 255 : 150;
    miniGameButton->setOpacity(opacity);
    for (int child : {kMeterFillTag, kBackingTag, kIconTag})
        if (eng::Node* node = miniGameButton->getChildByTag(child))
            node->setOpacity(opacity);

    // The fade-in starts from full opacity, so the label appears at once, stays 2 s and fades out over 1 s.
    for (int child : {kPercentLabelTag, kPercentFrameTag}) {
        if (eng::Node* node = current->getChildByTag(child))
            node->runAction(eng::Sequence::create(eng::Show::create(), eng::FadeIn::create(1), eng::DelayTime::create(1),
                                                  eng::FadeOut::create(1), eng::Hide::create()));
    }
}

void HUDLayer::startTick()
{
    // The count starts anew with each hub, so a stay shorter than 25 seconds, the smallest period,
    // lowers nothing through this tick.
    tickCount = 0;
    schedule([this](float) { ProgressUpdate(); }, 1.0f, "ProgressUpdate");
}

// ---------------------------------------------------------------------------------------------------------
// Lamp
// ---------------------------------------------------------------------------------------------------------

void HUDLayer::LightOn()
{
    lampIcon->setTexture("HUD_Lamp_On.png");
}

void HUDLayer::LightOff()
{
    lampIcon->setTexture("HUD_Lamp_Of.png");
}

// ---------------------------------------------------------------------------------------------------------
// Per-frame update
// ---------------------------------------------------------------------------------------------------------

void HUDLayer::update(float)
{
    // Comes first so that the steps below already see the full dress meter. The petting bonus
    // follows storing, so it is shown and stored one frame later, while the flags and colours use
    // it at once.
    setMeter(kDressTag, 100);
    showMeters();
    storeMeters();
    pettingBonus();
    setNeedFlags();
    colourBackings();
}

// Writes each percentage as text and flashes it when it differs from the value last shown. That
// value lives in the store, so a meter changed between two hubs flashes in the new hub's first
// frame.
void HUDLayer::showMeters()
{
    for (int tag = kCareTag; tag <= kSleepTag; ++tag) {
        const float value = meter(tag);
        if (auto* label = dynamic_cast<eng::Label*>(button(tag)->getChildByTag(kPercentLabelTag))) {
            char text[32];
            std::snprintf(text, sizeof text, "%0.0f%%", value);
            label->setString(text);
        }
        // Exact comparison: a change of 0.5 flashes even when the rounded text stays the same.
        if (store()->getFloatForKey(lastPercentageKey(tag)) != value)
            flashPercent(button(tag));
        // Has to follow the comparison above; written earlier, the two values would match and
        // nothing would flash.
        store()->setFloatForKey(lastPercentageKey(tag), value);
        store()->flush();
    }
}

void HUDLayer::flashPercent(eng::Sprite* owner)
{
    for (int child : {kPercentLabelTag, kPercentFrameTag}) {
        eng::Node* node = owner->getChildByTag(child);
        if (!node)
            continue;
        // Drops a fade still running from an earlier flash or from markCurrentRoom, whose Hide
        // would otherwise blank the label in the middle of this one. A meter that keeps changing
        // restarts the wait and stays readable.
        node->stopAllActions();
        node->setVisible(true);
        // An earlier FadeOut leaves the opacity at 0, so being visible is not enough.
        node->setOpacity(255);
        node->runAction(eng::Sequence::create(eng::DelayTime::create(1), eng::FadeOut::create(1), eng::Hide::create()));
    }
}

// Since this runs every frame, the bars win over the store: a value written to one of these keys
// from elsewhere while the hub updates is overwritten in the next frame. Change a meter through
// setMeter instead.
void HUDLayer::storeMeters()
{
    for (int tag : kStoredMeters) {
        store()->setFloatForKey(viewKey(tag), meter(tag));
        store()->flush();
    }
}

void HUDLayer::pettingBonus()
{
    // Adds half a percent in about one frame of five, so around 6 percent a second at 60 frames.
    // Without petting no random number is drawn.
    if (isPetContinue && eng::Random::below(5) == 0)
        setMeter(kCareTag, meter(kCareTag) + 0.5f);
}

void HUDLayer::setNeedFlags()
{
    for (const NeedFlagSpec& need : kNeedFlags) {
        const float value = meter(need.tag);
        *need.flag = value < 50 ? 1 : value <= need.upper ? 2 : 0;
    }
}

void HUDLayer::colourBackings()
{
    // The backing turns red at 50 and below, whereas the need flags switch to 1 only below 50: at
    // exactly 50 the button is red and its flag is still 2.
    for (int tag = kCareTag; tag <= kSleepTag; ++tag) {
        if (eng::Node* backing = button(tag)->getChildByTag(kBackingTag))
            backing->setColor(meter(tag) > 50 ? eng::Color3B(255, 255, 255) : eng::Color3B(255, 0, 0));
    }
}

// ---------------------------------------------------------------------------------------------------------
// One-second tick
// ---------------------------------------------------------------------------------------------------------

void HUDLayer::ProgressUpdate()
{
    // Counted up before the test, so the first loss comes after a full period and not on the first
    // tick.
    ++tickCount;
    for (const DecaySpec& decay : kDecay) {
        if (tickCount % decay.period != 0)
            continue;
        setMeter(decay.tag, meter(decay.tag) - 1);
        // Reads the meter back, so the store gets what the bar kept and not the number that was
        // asked for.
        store()->setFloatForKey(viewKey(decay.tag), meter(decay.tag));
        store()->flush();
    }
}

// ---------------------------------------------------------------------------------------------------------
// Touches
// ---------------------------------------------------------------------------------------------------------

void HUDLayer::storePoint(eng::Touch* touch)
{
    // Bounding boxes of the hub's children are in the hub's own space, so the touch has to be
    // brought there before hit() compares them.
    touchPoint = convertToNodeSpace(touch->getLocation());
}

// A node counts as hit only while shown and at rest. The second condition also guards against
// double taps: pressPulse keeps a node busy for 0.3 s, and a second tap within that time misses
// it.
bool HUDLayer::hit(const eng::Node* node) const
{
    return node && node->isVisible() && node->getNumberOfRunningActions() == 0 &&
           node->getBoundingBox().containsPoint(touchPoint);
}

bool HUDLayer::onTouchBegan(eng::Touch* touch, eng::Event*)
{
    storePoint(touch);
    touchStartPoint = touchPoint;
    // The home button acts at once, whatever the panel shows and whatever runs on it.
    if (homeButton->getBoundingBox().containsPoint(touchPoint)) {
        // Asked before the sounds, although replaceScreen checks again: a refused tap must not cut
        // off the effects or click.
        if (canLeave(this)) {
            eng::SimpleAudioEngine::getInstance()->stopAllEffects();
            TapSound();
            replaceScreen(this, &MainScreen::createScene);
        }
        // A touch that is not claimed gets no moved or ended call, so the home tap cannot also
        // press something in the bar.
        return false;
    }
    return true;
}

void HUDLayer::onTouchMoved(eng::Touch* touch, eng::Event*)
{
    storePoint(touch);
}

void HUDLayer::onTouchEnded(eng::Touch* touch, eng::Event*)
{
    storePoint(touch);
    // A finger that ends more than 10 design units from its start was dragging and presses
    // nothing; with a vertical factor of 2 the limit is 20.
    if (touchStartPoint.distance(touchPoint) > 10 * windowFactorY())
        return;
    // The tiles are tested before pageButtonTouch may show them. A page opens over the place of
    // its button, for example the indoor button at x 235 between tiles at 194 and 324, so in the
    // reverse order the opening tap could also start a game.
    MiniGameTouch();
    pageButtonTouch();
    panelTouch();
}

bool HUDLayer::pageButtonTouch()
{
    // The mini-game button goes with the panel here: an open page replaces both, and closing the
    // page brings both back. The room buttons are not touched, as openPanel has already hidden
    // them.
    const std::array<eng::Sprite*, 5> panel{panelBackground, indoorButton, outdoorButton, panelCloseButton,
                                            miniGameButton};
    auto openPage = [&](const std::array<eng::Sprite*, 6>& page) {
        TapSound();
        showPage(page, true);
        for (eng::Sprite* node : panel)
            node->setVisible(false);
    };
    auto closePage = [&](const std::array<eng::Sprite*, 6>& page) {
        TapSound();
        showPage(page, false);
        for (eng::Sprite* node : panel)
            node->setVisible(true);
    };
    if (hit(indoorButton))
        openPage(indoorPage());
    else if (hit(outdoorButton))
        openPage(outdoorPage());
    else if (hit(indoorCloseButton))
        closePage(indoorPage());
    else if (hit(outdoorCloseButton))
        closePage(outdoorPage());
    else
        return false;
    return true;
}

void HUDLayer::panelTouch()
{
    if (hit(panelCloseButton)) {
        TapSound();
        pressPulse(panelCloseButton);
        if (isMiniGamePanelOpen)
            closePanel();
        return;
    }
    // The opacity stands for the room: markCurrentRoom leaves it at 255 in room 1 and dims it to
    // 150 in rooms 2 to 6.
    if (hit(miniGameButton) && miniGameButton->getOpacity() == 255) {
        eng::SimpleAudioEngine::getInstance()->stopAllEffects();
        currentRoomGlow->setVisible(false);
        TapSound();
        pressPulse(miniGameButton);
        if (isMiniGamePanelOpen)
            closePanel();
        else
            openPanel();
        return;
    }
    for (int room = 1; room <= 6; ++room) {
        // The current room's button is ignored, so a tap cannot reload the room the player is in.
        if (hit(roomButtons[room - 1]) && LastView != room) {
            roomButtonTouch(room);
            return;
        }
    }
}

// Records the choice at once and leaves the scene change to ReplaceScene, which reads LastView
// when the delay is over and not at the tap.
void HUDLayer::roomButtonTouch(int room)
{
    eng::Sprite* taken = roomButtons[room - 1];
    if (room != 6)
        isSleepingView = false;
    demoClass::StopAnimation();
    eng::SimpleAudioEngine::getInstance()->stopAllEffects();
    TapSound();
    currentRoomGlow->setPosition(taken->getPosition());
    currentRoomGlow->setVisible(true);
    LastView = room;
    pressPulse(taken);
    pressPulse(currentRoomGlow);
    // The bedroom's pet reads it when it is built.
    if (room == 6)
        isSleepingView = true;
    // The delay equals the length of pressPulse, two steps of 0.15 s. If another room is tapped
    // meanwhile, the first sequence to end already opens that later room, and canLeave refuses the
    // second.
    runAction(eng::Sequence::create(eng::DelayTime::create(0.3f), eng::CallFunc::create([this] { ReplaceScene(); })));
}

// Swaps the six room buttons for the panel, which covers the same strip. The mini-game button
// stays visible and closes the panel when tapped again.
void HUDLayer::openPanel()
{
    isMiniGamePanelOpen = true;
    for (eng::Sprite* node : {panelBackground, indoorButton, outdoorButton, panelCloseButton})
        node->setVisible(true);
    for (eng::Sprite* node : roomButtons)
        node->setVisible(false);
}

void HUDLayer::closePanel()
{
    isMiniGamePanelOpen = false;
    for (eng::Sprite* node : {panelBackground, indoorButton, outdoorButton, panelCloseButton})
        node->setVisible(false);
    for (eng::Sprite* node : roomButtons)
        node->setVisible(true);
}

void HUDLayer::showPage(const std::array<eng::Sprite*, 6>& page, bool show)
{
    for (eng::Sprite* node : page)
        node->setVisible(show);
}

std::array<eng::Sprite*, 6> HUDLayer::indoorPage() const
{
    return {indoorPageBackground, indoorTiles[0], indoorTiles[1], indoorTiles[2], indoorTiles[3], indoorCloseButton};
}

std::array<eng::Sprite*, 6> HUDLayer::outdoorPage() const
{
    return {outdoorPageBackground, outdoorTiles[0], outdoorTiles[1], outdoorTiles[2], outdoorTiles[3],
            outdoorCloseButton};
}

// Shrinks and tilts, then returns to rotation 0 and to the window factors, whatever scale the node
// had before. That end scale suits nodes made by hubSprite, and with factors of 1 the pulse goes
// to 0.9 and back to 1.
void HUDLayer::pressPulse(eng::Node* node) const
{
    const float fx = windowFactorX();
    const float fy = windowFactorY();
    node->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::RotateTo::create(0.15f, 10), eng::ScaleTo::create(0.15f, 0.9f * fx, 0.9f * fy)),
        eng::Spawn::create(eng::RotateTo::create(0.15f, 0), eng::ScaleTo::create(0.15f, fx, fy))));
}

// ---------------------------------------------------------------------------------------------------------
// Mini-game tiles and scene changes
// ---------------------------------------------------------------------------------------------------------

void HUDLayer::MiniGameTouch()
{
    // A second tile taken while a game is on its way would push that game too, over the first one, or
    // once the first one has popped (the hub's pending sequence waits paused below the game).
    if (getActionByTag(kMiniGamePushTag))
        return;
    // Games 1 to 4 are the indoor tiles and 5 to 8 the outdoor ones: game 6 is outdoorTiles[1] and
    // kGames[5], Foot_ball. The tile pictures and kGames must therefore keep the same order.
    for (int game = 1; game <= 8; ++game) {
        eng::Sprite* tile = game <= 4 ? indoorTiles[game - 1] : outdoorTiles[game - 5];
        if (!hit(tile))
            continue;
        demoClass::StopAnimation();
        eng::SimpleAudioEngine::getInstance()->stopAllEffects();
        TapSound();
        pressPulse(tile);
        selectedMiniGame = game;
        // Run by the hub and not by the tile, so the check at the top finds it by tag whichever
        // tile was taken. The half second outlasts the tile's 0.3 s pulse.
        eng::Action* push = runAction(eng::Sequence::create(eng::DelayTime::create(0.5f),
                                                            eng::CallFunc::create([this] { MiniGameReplaceScene(); })));
        push->setTag(kMiniGamePushTag);
        return;
    }
}

void HUDLayer::ReplaceScene()
{
    // Tested ahead of replaceScreen so that a refused change leaves isKitchenView as it is.
    if (!canLeave(this))
        return;
    isKitchenView = false;
    if (LastView >= 1 && LastView <= 6)
        replaceScreen(this, kRooms[LastView - 1]);
}

void HUDLayer::MiniGameReplaceScene()
{
    // Covers the hub and does not replace it: the hub waits below with its meters and is back when
    // the game pops its scene.
    if (selectedMiniGame >= 1 && selectedMiniGame <= 8)
        coverScreen(this, kGames[selectedMiniGame - 1]);
}

// ---------------------------------------------------------------------------------------------------------
// Tutorial alert
// ---------------------------------------------------------------------------------------------------------

void HUDLayer::Create_AlertView()
{
    // All items share one callback, and Alert tells them apart by tag: taps on the backdrop or the
    // picture arrive there and are ignored.
    auto callback = [this](eng::Ref* sender) { Alert(sender); };
    alertMenu = eng::Menu::create();
    addChild(alertMenu, 5);
    // With the menu at the origin, the items' positions count in the hub's own coordinates.
    alertMenu->setPosition(eng::Vec2(0, 0));

    alertBackdrop = eng::MenuItemImage::create("AlertView_Black.png", "AlertView_Black.png", callback);
    alertBackdrop->setPosition(at(384, 512));
    // Almost invisible, yet still a visible menu item, so it keeps its place in the menu.
    alertBackdrop->setOpacity(1);
    alertMenu->addChild(alertBackdrop);

    alertPicture = eng::MenuItemImage::create("Alert_Gameing.png", "Alert_Gameing.png", callback);
    alertPicture->setPosition(at(384, 180));
    alertPicture->setTag(kAlertPictureTag);
    alertMenu->addChild(alertPicture);

    alertNext = eng::MenuItemImage::create("HUD_Close_Btn.png", "HUD_Close_Btn.png", callback);
    alertNext->setPosition(at(730, 265));
    alertNext->setTag(kAlertNextTag);
    alertMenu->addChild(alertNext);

    // The 650 by 300 box makes long hints wrap instead of running off the sides.
    alertLabel = eng::Label::createWithSystemFont(QelMultiLanguageString("MiniGameHintText"), kFont, 30,
                                                  eng::Size(650, 300), eng::TextHAlignment::CENTER);
    if (alertLabel) {
        alertLabel->setPosition(at(384, 120));
        alertLabel->setColor(eng::Color3B::BLACK);
        addChild(alertLabel, 5);
        if (LanguageID != kEnglishLanguageID)
            alertLabel->setSystemFontSize(25);
    }
    alertPage = 1;
}

// Moves the alert one page on. alertPage is the page now shown, so at page 1 the tap loads
// kAlertPages[0], the care hint, and the count becomes 2. The tap at page 6 loads the last entry,
// and the one at page 7 closes the alert.
void HUDLayer::Alert(eng::Ref* sender)
{
    auto* item = dynamic_cast<eng::Node*>(sender);
    if (!item || item->getTag() != kAlertNextTag || alertPage < 1 || alertPage > 7)
        return;
    TapSound();
    if (alertPage == 7) {
        demoClass::StartAnimation();
        alertPicture->setVisible(false);
        // Closing moves the menu and the label far off the screen and does not remove them, so the
        // member pointers stay usable and no item is left under a finger.
        alertMenu->setPosition(eng::Vec2(54546, 56456456));
        if (alertLabel)
            alertLabel->setPosition(eng::Vec2(5456564, 654654));
        // Page 8 is outside the accepted range, so a later call returns at the top and cannot
        // start the listening again.
        alertPage = 8;
        return;
    }
    const AlertPageSpec& page = kAlertPages[alertPage - 1];
    if (alertLabel) {
        alertLabel->setString(QelMultiLanguageString(page.textKey));
        // The step from page 6 to 7 brings in the sleeping hint, which gets a smaller font: 25 for
        // English, 20 for the other languages.
        if (alertPage == 6) {
            alertLabel->setSystemFontSize(25);
            if (LanguageID != kEnglishLanguageID)
                alertLabel->setSystemFontSize(20);
        }
    }
    // Two sprites of the same picture, because the item holds both as children and a node can have
    // only one parent.
    alertPicture->setNormalImage(createSprite(nullptr, page.picture, 0, 0, 0));
    alertPicture->setSelectedImage(createSprite(nullptr, page.picture, 0, 0, 0));
    ++alertPage;
}

// ---------------------------------------------------------------------------------------------------------
// Meters
// ---------------------------------------------------------------------------------------------------------

eng::Sprite* HUDLayer::button(int tag) const
{
    // The cast is unchecked and the result is null for an unknown tag, so call this only with tags
    // 111 to 117 and only once createActor has built the buttons.
    return static_cast<eng::Sprite*>(getChildByTag(tag));
}

eng::ProgressTimer* HUDLayer::meterFill(int tag) const
{
    const eng::Node* owner = getChildByTag(tag);
    return owner ? dynamic_cast<eng::ProgressTimer*>(owner->getChildByTag(kMeterFillTag)) : nullptr;
}

// Needs an existing bar, as there is no null check here or in setMeter.
float HUDLayer::meter(int tag) const
{
    return meterFill(tag)->getPercentage();
}

// Changes the bar only. The stored value follows from storeMeters in the next frame, or straight
// away where ProgressUpdate writes it; the dress value is not stored by either.
void HUDLayer::setMeter(int tag, float percent)
{
    meterFill(tag)->setPercentage(percent);
}

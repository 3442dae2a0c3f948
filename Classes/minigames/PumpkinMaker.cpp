/*
 * Lets the player dress a snowman by swapping the textures of its parts. init() fills the category
 * records from a table and builds all thumbnails up front; later steps only show, hide and mark
 * them. A finished touch runs three checks in turn, for the category buttons, the arrows and the
 * thumbnails, all reading the same stored point. They share currentCategory and secondPage, which
 * must agree with the thumbnails that are visible. A sprite with a running action, be it a fade or
 * a selection pulse, ignores taps.
 */
#include "minigames/PumpkinMaker.h"

#include "frame/ScreenKeys.h"
#include "frame/ScreenExit.h"
#include "frame/ScreenScene.h"
#include "frame/GameState.h"
#include "frame/SceneToolkit.h"
#include "platform/audio/SimpleAudioEngine.h"
#include "platform/base/Log.h"
#include "platform/engine/Director.h"
#include "platform/engine/EaseBackOut.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/EventListenerKeyboard.h"
#include "platform/engine/EventListenerTouchOneByOne.h"
#include "platform/engine/FadeIn.h"
#include "platform/engine/ParticleSystemQuad.h"
#include "platform/engine/RepeatForever.h"
#include "platform/engine/ScaleTo.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Touch.h"

#include <cmath>

namespace {

// One row of the category table. Each of the two patterns is formatted with a single integer, and
// thumbnail n and item picture n belong to the same look.
struct CategoryLook {
    const char* name;
    const char* button;
    float buttonY;
    const char* thumbnail;  // printf pattern with the thumbnail's number
    int thumbnails;
    const char* item;  // printf pattern; the item at start shows number 1
    eng::Vec2 itemAt;
};

// Top to bottom as the buttons stand at x 62.
const CategoryLook kLooks[] = {
    {"PumpKin", "PumpkinDressup_Button_Pumpkin.png", 945, "PB_Thumb_p%d.png", 10, "PB_p%d.png", {309, 388}},
    {"RightEye", "PumpkinDressup_Button_R_Eye.png", 810, "PB_Thumb_r%d.png", 10, "PB_r%d.png", {356, 632}},
    {"Mufler", "PumpkinDressup_Button_Muffler.png", 675, "PB_Thumb_Mufler_%d.png", 10, "PB_Mufler_%d.png", {366, 436}},
    {"Gloves", "PumpkinDressup_Button_Gloves.png", 540, "PB_Thumb_Gloves_%d.png", 10, "PB_Gloves_%d.png", {362, 558}},
    {"Lips", "PumpkinDressup_Button_Lips.png", 405, "PB_Thumb_Lips_%d.png", 10, "PB_Lips_%d.png", {336, 563}},
    {"Clipart", "PumpkinDressup_Button_Clipart.png", 270, "PB_Thumb_c%d.png", 10, "PB_c%d.png", {394, 654}},
    {"Bg", "PumpkinDressup_Button_Bg.png", 135, "PumpkinDressup_Bg_Thumb_%d.png", 5, "PumpkinDressup_Bg_%d.png",
     {384, 512}},
};

// The order in which the category buttons are tested when a touch ends.
const char* const kButtonTestOrder[] = {"PumpKin", "RightEye", "Lips", "Clipart", "Gloves", "Mufler", "Bg"};

// An unknown name yields the first row, so the reference is valid for any input; category()
// answers nullptr instead.
const CategoryLook& lookOf(const std::string& name)
{
    for (const CategoryLook& look : kLooks)
        if (name == look.name)
            return look;
    return kLooks[0];
}

float designScale()
{
    // The mean of both factors, so a pulse keeps proportions: 1.0 and 1.2 give 1.1.
    return (windowFactorX() + windowFactorY()) / 2;
}

// The selection mark: a pulse to 0.9 and back, forever.
void pulse(eng::Node* node)
{
    const float f = designScale();
    // The repeat never ends by itself, so the node stays busy() until its actions are stopped.
    node->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(0.15f, 0.9f * f), eng::ScaleTo::create(0.15f, f))));
}

bool busy(const eng::Node* node)
{
    return node->getNumberOfRunningActions() > 0;
}

eng::Sprite* itemSprite(eng::Node* parent, const std::string& name)
{
    const CategoryLook& look = lookOf(name);
    return createSprite(parent, getFormatedString(look.item, 1), look.itemAt.x, look.itemAt.y, 0);
}

} // namespace

eng::Scene* PumpkinMaker::createScene()
{
    return sceneWith<PumpkinMaker>();
}

PumpkinMaker::Category* PumpkinMaker::category(const std::string& name)
{
    // Names are compared exactly, and the callers here use the result directly, so their spelling
    // must match the table's.
    for (Category& c : categories)
        if (c.name == name)
            return &c;
    return nullptr;
}

bool PumpkinMaker::init()
{
    if (!eng::Layer::init())
        return false;
    // Must come before the first category() call, which finds nothing while the names are empty.
    // The table and the array both hold seven entries in the same order.
    for (std::size_t i = 0; i < categories.size(); ++i)
        categories[i].name = kLooks[i].name;

    background = createSprite(this, "PumpkinDressup_Bg_1.png", 384, 512, 0);
    // With the background as the item of "Bg", choose() can change it through the same texture
    // swap as any other part.
    category("Bg")->item = background;
    closeButton = createSprite(this, "ViewClose.png", 684, 957, 50);
    createSprite(this, "SnowMan_Body.png", 367, 476, 0);
    createSprite(this, "SnowMan_Hand-L.png", 204, 556, 0);
    createSprite(this, "SnowMan_Hand-r.png", 507, 530, 0);
    // Sprites with equal z are drawn in the order they are added, so the eyes go in before the
    // nose and lie under it.
    category("RightEye")->item = itemSprite(this, "RightEye");
    createSprite(this, "SnowMan_Nose.png", 315, 616, 0);
    for (std::size_t i = 0; i < categories.size(); ++i)
        categories[i].button = createSprite(this, kLooks[i].button, 62, kLooks[i].buttonY, 0);

    panel = createSprite(this, "PumpkinDressup_Button_NEXT_Panel.png", 696, 513, 5);
    downArrow = createSprite(this, "PumpkinDressup_Down.png", 698, 169, 5);
    upArrow = createSprite(this, "PumpkinDressup_Up.png", 702, 858, 5);
    upArrow->setVisible(false);

    for (const char* name : {"PumpKin", "Lips", "Clipart", "Gloves", "Mufler"})
        category(name)->item = itemSprite(this, name);

    for (const char* name : {"Mufler", "Gloves", "PumpKin", "RightEye", "Lips", "Clipart", "Bg"}) {
        Category& c = *category(name);
        const CategoryLook& look = lookOf(name);
        // One slot more than there are thumbnails, so thumbnail n sits at index n: ten need 11
        // slots, and count() takes the extra one off again.
        c.thumbnails.assign(look.thumbnails + 1, nullptr);
        for (int n = 1; n <= look.thumbnails; ++n) {
            eng::Sprite* thumbnail = createSprite(this, getFormatedString(look.thumbnail, n), 0, 0, 6);
            thumbnail->setVisible(false);
            // Both pages share five places: 1 and 6 stand at y 756, 5 and 10 at y 276. Only
            // visibility tells them apart.
            thumbnail->setPosition(698, 756 - 120 * float((n - 1) % 5));
            c.thumbnails[n] = thumbnail;
        }
    }
    for (int n = 1; n <= 5; ++n)
        category("PumpKin")->thumbnails[n]->setVisible(true);

    // The pulsing button, currentCategory and the five visible thumbnails must name the same
    // category from the start.
    pulse(category("PumpKin")->button);
    currentCategory = "PumpKin";
    // Marks the background in use; it pulses while hidden too.
    pulse(category("Bg")->thumbnails[1]);

    scheduleOnce([this](float) { EnabledKeyBack(); }, 1.0f, "EnabledKeyBack");
    auto* touches = eng::EventListenerTouchOneByOne::create();
    touches->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
    touches->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { onTouchMoved(t, e); };
    touches->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
    secondPage = false;

    if (isIphone5) {
        setScaleY(0.8f);
        closeButton->setPositionY(closeButton->getPositionY() + 2.5f * I5_Width);
        // Together with the layer's 0.8 this gives the background a net height factor of 1.08.
        background->setScaleY(1.35f);
    }
    return true;
}

void PumpkinMaker::Hide_All_Item()
{
    for (Category& c : categories)
        for (int n = 1; n <= c.count(); ++n) {
            // Stop_All_Thumb_Action() can cut a fade short and leave a thumbnail partly
            // transparent; this restores it for its next showing.
            c.thumbnails[n]->setOpacity(255);
            c.thumbnails[n]->setVisible(false);
        }
}

void PumpkinMaker::Open_First_Panel()
{
    showPage(1);
}

void PumpkinMaker::showPage(int first)
{
    Category& c = *category(currentCategory);
    // The second limit ends a short page early. Callers hide the other page first, since the two
    // overlap.
    for (int n = first; n < first + 5 && n <= c.count(); ++n) {
        c.thumbnails[n]->setVisible(true);
        // The fade keeps a thumbnail busy for 0.18 s, so it cannot be chosen before it has fully
        // appeared.
        c.thumbnails[n]->runAction(eng::EaseBackOut::create(eng::FadeIn::create(0.18f)));
    }
}

void PumpkinMaker::Stop_All_Button_Actions()
{
    for (Category& c : categories) {
        c.button->stopAllActions();
        // A pulse may stop anywhere between 0.9 and full size, so the scale is reset to the size
        // pulse() swings back to.
        c.button->setScale(designScale());
    }
}

void PumpkinMaker::Stop_All_Thumb_Action()
{
    // Limited to the current category, so the marks in the other categories keep pulsing while
    // hidden.
    Category& c = *category(currentCategory);
    for (int n = 1; n <= c.count(); ++n) {
        c.thumbnails[n]->stopAllActions();
        c.thumbnails[n]->setScale(windowFactorX(), windowFactorY());
    }
}

void PumpkinMaker::EnabledKeyBack()
{
    listenToKeys(this);
}

bool PumpkinMaker::onTouchBegan(eng::Touch* touch, eng::Event*)
{
    touchPoint = convertToNodeSpace(touch->getLocation());
    // The pop is tried first, and the tap sounds only if it is accepted.
    if (hit(closeButton) && popScreen(this))
        TapSound();
    return true;
}

void PumpkinMaker::onTouchMoved(eng::Touch* touch, eng::Event*)
{
    touchPoint = convertToNodeSpace(touch->getLocation());
}

void PumpkinMaker::onTouchEnded(eng::Touch* touch, eng::Event*)
{
    touchPoint = convertToNodeSpace(touch->getLocation());
    eng::log("%d %d", int(std::lround(touchPoint.x)), int(std::lround(touchPoint.y)));
    // A check may change what the next one sees. Thumbnails shown by the first two are still
    // fading in, so the same touch cannot also choose one of them.
    checkCategories();
    checkArrows();
    checkThumbnails();
}

bool PumpkinMaker::hit(const eng::Sprite* sprite) const
{
    // Visibility is not considered here; callers that deal with hidden sprites test it themselves.
    return sprite->getBoundingBox().containsPoint(touchPoint);
}

void PumpkinMaker::checkCategories()
{
    for (const char* name : kButtonTestOrder) {
        Category& c = *category(name);
        // The current category's button is pulsing and therefore busy, so tapping it again does
        // not throw the player back to the first page.
        if (!hit(c.button) || busy(c.button))
            continue;
        TapSound();
        // Has to precede pulse(), or it would stop the new mark as well.
        Stop_All_Button_Actions();
        pulse(c.button);
        // Set before Open_First_Panel(), which shows the thumbnails of whatever category is named
        // here.
        currentCategory = c.name;
        Hide_All_Item();
        Open_First_Panel();
        upArrow->setVisible(false);
        // "Bg" has five thumbnails and thus a single page, so it gets no arrow.
        downArrow->setVisible(currentCategory != "Bg");
        secondPage = false;
        return;
    }
}

void PumpkinMaker::checkArrows()
{
    auto* audio = eng::SimpleAudioEngine::getInstance();
    // Either branch makes the other arrow visible and flips secondPage; the else keeps one touch
    // from turning the page there and back.
    if (hit(downArrow) && !busy(downArrow) && downArrow->isVisible() && !secondPage) {
        audio->playEffect("arrow up down.mp3");
        downArrow->setVisible(false);
        upArrow->setVisible(true);
        secondPage = true;
        Hide_All_Item();
        showPage(6);
    } else if (hit(upArrow) && !busy(upArrow) && upArrow->isVisible() && secondPage) {
        upArrow->setVisible(false);
        downArrow->setVisible(true);
        audio->playEffect("arrow up down.mp3");
        secondPage = false;
        Hide_All_Item();
        showPage(1);
    }
}

void PumpkinMaker::checkThumbnails()
{
    Category& c = *category(currentCategory);
    for (int n = 1; n <= c.count(); ++n) {
        eng::Sprite* thumbnail = c.thumbnails[n];
        // The visibility test decides between thumbnails in the same place: at (698, 756) it picks
        // 1 on the first page and 6 on the second. A marked thumbnail is busy, so choosing it
        // again does nothing.
        if (hit(thumbnail) && !busy(thumbnail) && thumbnail->isVisible()) {
            choose(c, n);
            return;
        }
    }
}

void PumpkinMaker::choose(Category& c, int n)
{
    const bool isBackground = c.name == "Bg";
    // Thumbnail 1 of an item is the default look: no sparkle and no mark.
    const bool marks = isBackground || n != 1;
    if (!isBackground && n != 1) {
        if (eng::ParticleSystemQuad* sparkle =
                AddParticle(this, "ToolCompleteParticle.plist", c.item->getPosition(), false, false, 500)) {
            sparkle->setScaleX(windowFactorX());
            sparkle->setScaleY(windowFactorY());
        }
    }
    // Clears the category's old mark before a new one is set; for thumbnail 1 of an item it simply
    // leaves none.
    Stop_All_Thumb_Action();
    if (marks)
        pulse(c.thumbnails[n]);
    // The thumbnail's number selects the picture: 4 in "Lips" loads PB_Lips_4.png.
    c.item->setTexture(getFormatedString(lookOf(c.name).item, n));
    eng::SimpleAudioEngine::getInstance()->playEffect("Sparkle 2.mp3");
}

void PumpkinMaker::onKeyReleased(eng::EventKeyboard::KeyCode key, eng::Event*)
{
    if (stopForBackKey(this, key))
        popScreen(this);
}

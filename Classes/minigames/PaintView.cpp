/*
 * Turns each touch on a colouring screen into one action: a page change, a tool or colour choice,
 * sticker handling or a flood fill. init() builds the sprites, starts their entry animations and
 * binds the touches. From then on storeTouch() runs first in every touch handler, and the later
 * tests read the two points it leaves. The chosen colour and the erase flag live in the canvas, so
 * chooseColor() and chooseEraser() only set them and the next fillStep() uses them. Running
 * actions double as state: a button that is still animating does not react.
 */
#include "minigames/PaintView.h"

#include "frame/ScreenKeys.h"
#include "frame/ScreenExit.h"
#include "frame/ScreenScene.h"
#include "frame/GameState.h"
#include "frame/SceneToolkit.h"
#include "minigames/SpriteFloodFill.h"
#include "platform/audio/SimpleAudioEngine.h"
#include "platform/base/Log.h"
#include "platform/engine/CallFunc.h"
#include "platform/engine/DelayTime.h"
#include "platform/engine/Director.h"
#include "platform/engine/EaseBackOut.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/EventListenerKeyboard.h"
#include "platform/engine/EventListenerTouchOneByOne.h"
#include "platform/engine/FadeIn.h"
#include "platform/engine/MenuItem.h"
#include "platform/engine/MoveTo.h"
#include "platform/engine/RepeatForever.h"
#include "platform/engine/RotateBy.h"
#include "platform/engine/RotateTo.h"
#include "platform/engine/ScaleTo.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/Spawn.h"
#include "platform/engine/Sprite.h"
#include "platform/render/TextureCache.h"

namespace {

const eng::Color4B kButtonColors[12] = {
    {147, 68, 255, 255}, {88, 230, 255, 255}, {21, 36, 255, 255},  {255, 41, 255, 255},
    {0, 255, 8, 255},    {228, 149, 54, 255}, {239, 202, 68, 255}, {76, 23, 245, 255},
    {113, 193, 82, 255}, {217, 64, 45, 255},  {188, 237, 75, 255}, {180, 100, 35, 255},
};

const eng::Vec2 kCanvasPosition(3, 112);
// The chosen colour button's pulse.
constexpr int kChoiceMarkTag = 25;

bool idle(const eng::Node* node)
{
    return node->getNumberOfRunningActions() == 0;
}

// The bounding box is in the parent's coordinates, so the point must be in the layer's space
// (touchPoint, not panelPoint).
bool hits(const eng::Node* node, const eng::Vec2& point)
{
    return node->getBoundingBox().containsPoint(point);
}

// The press pulse: a small turn and squeeze and back, 0.3 s in all.
void pressPulse(eng::Node* node)
{
    // Both stages go to absolute values, so the node ends at angle 0 and scale 1 wherever it
    // started. While they run idle() is false, which makes the button ignore a second press.
    node->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::RotateTo::create(0.15f, 10), eng::ScaleTo::create(0.15f, 0.9f), nullptr),
        eng::Spawn::create(eng::RotateTo::create(0.15f, 0), eng::ScaleTo::create(0.15f, 1), nullptr), nullptr));
}

// Buttons 1 to 6 fill the left column and 7 to 12 the right, each from the top down in steps of
// 120: button 1 is at (55, 810), 6 at (55, 210), 7 at (720, 810) and 12 at (720, 210).
eng::Vec2 colorButtonPosition(int i)
{
    return i <= 6 ? eng::Vec2(55, 810 - 120.0f * float(i - 1)) : eng::Vec2(720, 810 - 120.0f * float(i - 7));
}

} // namespace

eng::Color4B PaintView::buttonColor(int i)
{
    // A number outside 1 to 12 gets a plain red instead of reading past the table; button 1 reads
    // entry 0.
    return i >= 1 && i <= 12 ? kButtonColors[i - 1] : eng::Color4B(255, 50, 50, 255);
}

eng::Scene* PaintView::createScene()
{
    return sceneWith<PaintView>();
}

PaintView::~PaintView() = default;

bool PaintView::init()
{
    if (!eng::Layer::init())
        return false;
    layOut();
    // Must follow layOut(), because it takes the positions set there as the places to slide back
    // to.
    slideInColorButtons();
    eng::SimpleAudioEngine::getInstance()->playEffect("Tool Entry.mp3");

    const float raise = 2.5f * float(I5_Width);
    eraserButton = createSprite(this, "PaintView_Eraser_Btn.png", 219, 935 + raise, 15);
    stickerButton = createSprite(this, "PaintView_Sticker_Btn.png", 94, 935 + raise, 15);
    stickers_.build(this, [this](eng::Ref* sender) { StickerAction(sender); });
    // The spins overlap, running from 0.5 to 0.9 s and from 0.7 to 1.1 s; until its own spin ends
    // a button cannot be pressed.
    spinIn(eraserButton, 0.5f);
    spinIn(stickerButton, 0.7f);

    scheduleOnce([this](float) { EnabledKeyBack(); }, 1.0f, "EnabledKeyBack");
    addTouchListener();
    // isIphone5 is always set after start-up; the guard keeps the layout of a process that never started.
    if (isIphone5) {
        setScaleY(0.8f);
        // The layer's 0.8 applies to the background too, so its net height factor is 0.8 × 1.35 =
        // 1.08.
        background->setScaleY(1.35f);
    }
    return true;
}

void PaintView::layOut()
{
    const float raise = 2.5f * float(I5_Width);
    background = createSprite(this, "PaintView_Bg.png", 384, 512, 0);
    createSprite(this, "PaintView_Papper.png", 384, 512, 0);
    closeButton = createSprite(this, "ViewClose.png", 684, 957 + raise, 50);
    nextArrow = createSprite(this, "H_Taking_kitchen_Food_Button_Right.png", 499, 100, 50);
    previousArrow = createSprite(this, "H_Taking_kitchen_Food_Button_Left.png", 324, 100, 50);
    newCanvas();
    pageBorder = createSprite(this, "PaintView_Page_Border.png", 384, 512, 0);
    createSprite(this, "PaintView_BGFrame.png", 384, 512, 4);
    createSprite(this, "PaintView_Object_1.png", 620, 875 + raise, 4);
    createSprite(this, "PaintView_Object_2.png", 65, 839, 4);
    for (int i = 1; i <= 12; ++i) {
        const eng::Vec2 at = colorButtonPosition(i);
        // Button i sits at index i - 1 and uses picture i; slideInColorButtons(), chooseColor()
        // and buttonColor() rely on the same numbering.
        colorButtons[std::size_t(i - 1)] = createSprite(this, getFormatedString("PaintView_Color_%d.png", i), at.x, at.y, 25);
    }
}

void PaintView::newCanvas()
{
    // On failure canvas_ stays null, and changePage(), chooseEraser(), chooseColor() and
    // fillStep() each test for that. A previous canvas must be removed before this call, since its
    // pointer is overwritten here.
    canvas_ = SpriteFloodFill::create();
    if (!canvas_) {
        eng::log("PaintView: the canvas of page %d cannot be made", page_);
        return;
    }
    addChild(canvas_, 0);
    canvas_->setPosition(kCanvasPosition);
    canvas_->createTexture(eng::Sprite::create("PaintView_PagePage.png"),
                           getFormatedString("PaintView_Pages_%d.png", page_));
}

void PaintView::slideInColorButtons()
{
    for (int i = 1; i <= 12; ++i) {
        eng::Sprite* button = colorButtons[std::size_t(i - 1)];
        const eng::Vec2 home = button->getPosition();
        // The left column starts at x -150 and the right one at 720 + 150 = 870.
        button->setPosition(eng::Vec2(i <= 6 ? -150.0f : home.x + 150, home.y));
        // The delay grows with the number: button 1 moves from 0.1 to 0.25 s, button 12 from 1.2
        // to 1.35 s. The waiting time counts as a running action, so a button cannot be chosen
        // before it has arrived.
        button->runAction(eng::Sequence::create(eng::DelayTime::create(0.1f * float(i)),
                                                eng::EaseBackOut::create(eng::MoveTo::create(0.15f, home)), nullptr));
    }
}

void PaintView::spinIn(eng::Sprite* button, float delay)
{
    // Hidden at once, so nothing shows during the delay. The full turn of 360 degrees brings the
    // button back to its starting angle.
    button->setOpacity(0);
    button->setScale(0);
    button->runAction(eng::Sequence::create(
        eng::DelayTime::create(delay),
        eng::Spawn::create(eng::ScaleTo::create(0.4f, 1), eng::RotateBy::create(0.4f, 360), eng::FadeIn::create(0.4f),
                           nullptr),
        nullptr));
}

void PaintView::addTouchListener()
{
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void PaintView::EnabledKeyBack()
{
    listenToKeys(this);
}

void PaintView::storeTouch(eng::Touch* touch)
{
    touchPoint = convertTouchToNodeSpace(touch);
    // toolPanel must exist by the time addTouchListener() runs, as every touch is converted into
    // its space.
    panelPoint = stickers_.toolPanel->convertTouchToNodeSpace(touch);
}

// --- touches ---

bool PaintView::onTouchBegan(eng::Touch* touch, eng::Event*)
{
    storeTouch(touch);
    // While leaving is refused, the touch is still claimed but has no effect.
    if (!canLeave(this))
        return true;
    if (idle(nextArrow) && hits(nextArrow, touchPoint)) {
        changePage(+1, nextArrow);
        // The same point is offered as a fill on the new page; it takes effect only where the
        // arrow reaches above y 141.
        fillStep();
    } else if (idle(previousArrow) && hits(previousArrow, touchPoint)) {
        changePage(-1, previousArrow);
        fillStep();
    } else if (hits(closeButton, touchPoint)) {
        TapSound();
        popScreen(this);
    } else if (idle(stickerButton) && hits(stickerButton, touchPoint)) {
        pressStickerButton();
    } else if (idle(eraserButton) && hits(eraserButton, touchPoint)) {
        chooseEraser();
    } else if (stickers_.useTool(panelPoint) || stickers_.touchSticker(touchPoint)) {
        // The sticker panel took the touch.
    } else {
        for (int i = 1; i <= 12; ++i) {
            eng::Sprite* button = colorButtons[std::size_t(i - 1)];
            if (idle(button) && hits(button, touchPoint)) {
                chooseColor(i);
                // Returning here keeps a colour tap from also filling: the button centres, y 210
                // to 810, lie inside the fill band.
                return true;
            }
        }
        fillStep();
    }
    return true;
}

void PaintView::onTouchMoved(eng::Touch* touch, eng::Event*)
{
    storeTouch(touch);
    stickers_.dragTo(touchPoint);
}

void PaintView::onTouchEnded(eng::Touch* touch, eng::Event*)
{
    storeTouch(touch);
    eng::log("Vec2(POSX*%.0f,POSY*%.0f)", touchPoint.x, touchPoint.y);
    stickers_.touchEnded();
}

void PaintView::onKeyReleased(eng::EventKeyboard::KeyCode key, eng::Event*)
{
    if (key != eng::EventKeyboard::KeyCode::KEY_BACK)
        return;
    // Tested before canLeave(): an open picker uses up the key press, and leaving takes another
    // one.
    if (stickers_.pickerOpen) {
        Close_StickerView();
        return;
    }
    if (!canLeave(this))
        return;
    // This also cancels a picker opening or closing that is still waiting out its 0.3 s, because
    // those delays run on the layer.
    stopAllActions();
    eng::SimpleAudioEngine::getInstance()->stopAllEffects();
    popScreen(this);
}

// --- steps ---

void PaintView::changePage(int step, eng::Sprite* arrow)
{
    eng::TextureCache::getInstance()->removeUnusedTextures();
    pressPulse(arrow);
    TapSound();
    if (canvas_)
        canvas_->clearTexture();
    // Wraps at both ends. Page 15 with step +1 gives 15 % 15 + 1 = 1; page 1 with step -1 gives 14
    // % 15 + 1 = 15. Adding kPageCount keeps the left side of % from going negative. newCanvas()
    // reads page_, so it has to be set first.
    page_ = (page_ - 1 + step + kPageCount) % kPageCount + 1;
    stickers_.hideStickers();
    // The old canvas goes before the new one is built, so only one holds its pixel arrays at a time.
    if (canvas_)
        canvas_->removeFromParentAndCleanup(true);
    canvas_ = nullptr;
    newCanvas();
}

void PaintView::pressStickerButton()
{
    TapSound();
    pressPulse(stickerButton);
    // The wait equals the press pulse, 0.15 + 0.15 s, so the picker opens as the button comes to
    // rest.
    runAction(eng::Sequence::create(eng::DelayTime::create(0.3f), eng::CallFunc::create([this] { Open_StickerView(); }),
                                    nullptr));
    stickers_.setPanelAside();
}

void PaintView::chooseEraser()
{
    TapSound();
    pressPulse(eraserButton);
    if (canvas_) {
        // Erasing is an ordinary fill with white; the flag also selects the sound in fillStep().
        canvas_->eraseMode = true;
        canvas_->change_color(eng::Color4B(255, 255, 255, 255));
    }
}

void PaintView::chooseColor(int i)
{
    // Only the marks stop: a button still sliding in would otherwise stay off the screen for the visit.
    for (eng::Sprite* button : colorButtons) {
        button->stopActionByTag(kChoiceMarkTag);
        // A mark stopped half-way leaves the scale somewhere between 0.9 and 1, so it is put back.
        button->setScale(1);
    }
    eng::Action* mark = eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(0.15f, 0.9f), eng::ScaleTo::create(0.15f, 1), nullptr));
    // The tag lets the next choice stop this endless pulse without touching a button's other
    // actions.
    mark->setTag(kChoiceMarkTag);
    colorButtons[std::size_t(i - 1)]->runAction(mark);
    TapSound();
    stickers_.parkPanel();
    if (canvas_) {
        canvas_->eraseMode = false;
        canvas_->change_color(buttonColor(i));
    }
}

void PaintView::fillStep()
{
    // Both limits are exclusive: y 141 and y 893 do not fill, y 142 does.
    if (!(touchPoint.y > 141 && touchPoint.y < 893) || !canvas_)
        return;
    canvas_->fillFromPoint(touchPoint, canvas_->getFillColor());
    auto* audio = eng::SimpleAudioEngine::getInstance();
    // Cuts whatever effect is still playing, so quick fills do not pile up their sounds.
    audio->stopAllEffects();
    audio->playEffect(canvas_->eraseMode ? "eraser.mp3" : "Color Paint.mp3");
}

// --- stickers ---

void PaintView::Open_StickerView()
{
    stickers_.openPicker();
}

void PaintView::Close_StickerView()
{
    stickers_.closePicker();
}

void PaintView::StickerAction(eng::Ref* sender)
{
    auto* item = dynamic_cast<eng::MenuItem*>(sender);
    // A null sender or one that is not a menu item fails the cast and is dropped.
    if (!item || !idle(item))
        return;
    if (item->getTag() == 400) {
        TapSound();
        pressPulse(item);
        // The delay runs on the layer, not the item, and lets the 0.3 s pulse finish before the
        // picker closes.
        runAction(eng::Sequence::create(eng::DelayTime::create(0.3f),
                                        eng::CallFunc::create([this] { Close_StickerView(); }), nullptr));
        return;
    }
    stickers_.placeSticker(item->getTag());
}

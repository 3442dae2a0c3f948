/*
 * Builds a modal-looking popup from menu items and turns a tap on one of them into a language
 * change. Every button goes through addButton, so all taps arrive at Button_TouchMethod, which
 * tells them apart by tag alone. A pick sets LanguageID, stores it and reports it before navigate
 * runs from a timer. The touch handlers run beside the menus and take no part in choosing.
 */
#include "hub/LanguageSelection.h"

#include "frame/ScreenKeys.h"
#include "frame/GameState.h"
#include "frame/SceneToolkit.h"
#include "frame/ScreenExit.h"
#include "frame/demoClass.h"
#include "hub/MainScreen.h"
#include "platform/audio/SimpleAudioEngine.h"
#include "platform/base/Log.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/EventListenerKeyboard.h"
#include "platform/engine/EventListenerTouchOneByOne.h"
#include "platform/engine/Menu.h"
#include "platform/engine/MenuItemImage.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Touch.h"
#include "platform/store/UserDefault.h"

#include <string>

namespace {

// The menu position of each language button 0..10: rows 740, 570, 400 and 240, columns 180, 380 and 580,
// before the popup offset is taken off the rows.
constexpr float kColumns[] = {180, 380, 580};
constexpr float kRows[] = {740, 570, 400, 240};

} // namespace

bool LanguageSelection::init()
{
    if (!eng::Layer::init())
        return false;
    winSize = eng::Director::getInstance()->getWinSize();
    eng::log("winSize.height====%f", winSize.height);
    I5_Height = 44;
    popupOffset = 22;
    designScaleX = winSize.width / 768;
    designScaleY = winSize.height / 1024;

    // Every menu is added at z 0, so the order of adding decides what is drawn on top: the backing
    // has to come first or it would cover the buttons.
    backingItem = addButton("PopUp_Bg.png", kBackingTag, eng::Vec2(384, 512));
    backingItem->setScale(designScaleX, designScaleY * 1.35f);
    // The content size ignores the scale, which suits the box: as a child it is placed in the
    // backing's own space and also inherits the backing's scale.
    const eng::Size backing = backingItem->getContentSize();
    eng::Sprite* box = createSprite(nullptr, "PopUp_Box.png", backing.width / 2, backing.height / 2 - popupOffset, 0);
    box->setScale(designScaleX, designScaleY * 0.8f);
    backingItem->addChild(box);

    closeItem = addButton("PopUp_Close.png", kCloseTag, eng::Vec2(675, 850 - popupOffset));
    closeItem->setScale((designScaleX + designScaleY) / 2);

    for (int tag = 0; tag < 11; ++tag) {
        // Tags fill the grid row by row: tag 7 gives column 7 % 3 = 1 and row 7 / 3 = 2, so (380,
        // 400 - 22 = 378). The last row holds only tags 9 and 10.
        const eng::Vec2 place(kColumns[tag % 3], kRows[tag / 3] - popupOffset);
        const std::string image = "Language_" + std::to_string(tag) + ".png";
        languageItems[tag] = addButton(image.c_str(), tag, place);
        // The mean of the two factors scales both axes alike, so the picture keeps its
        // proportions: factors 2 and 1 give 0.6 * 3 / 2 = 0.9.
        languageItems[tag]->setScale(0.6f * (designScaleX + designScaleY) / 2);
    }

    listenToKeys(this);

    auto* touches = eng::EventListenerTouchOneByOne::create();
    touches->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
    touches->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { onTouchMoved(t, e); };
    touches->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
    return true;
}

eng::MenuItemImage* LanguageSelection::addButton(const char* image, int tag, const eng::Vec2& menuPosition)
{
    eng::MenuItemImage* item =
        eng::MenuItemImage::create(image, image, [this](eng::Ref* sender) { Button_TouchMethod(sender); });
    item->setTag(tag);
    // The item stays at its menu's origin, so moving the menu places the button.
    eng::Menu* menu = eng::Menu::createWithItem(item);
    menu->setPosition(menuPosition);
    addChild(menu, 0);
    return item;
}

void LanguageSelection::Button_TouchMethod(eng::Ref* button)
{
    auto* item = dynamic_cast<eng::Node*>(button);
    if (!item)
        return;
    const int tag = item->getTag();
    if (tag == kCloseTag) {
        eng::SimpleAudioEngine::getInstance()->playEffect("Other button.mp3");
        // This can release the popup, so no member may be used afterwards.
        removeFromParentAndCleanup(true);
        return;
    }
    // The backing's tag 1000 ends here, and the check keeps the array index below in range.
    if (tag < 0 || tag >= int(languageIndexByTag.size()))
        return;
    eng::SimpleAudioEngine::getInstance()->playEffect("Other button.mp3");
    LanguageID = languageIndexByTag[tag];
    eng::UserDefault* store = eng::UserDefault::getInstance();
    store->setBoolForKey("IsLocalAppLanguage", true);
    store->flush();
    store->setIntegerForKey("MyMultiLanguageID", LanguageID);
    store->flush();
    demoClass::My_LanguageCodeIs(LanguageID);
    // A second pick within the delay still overwrites LanguageID and the stored value.
    scheduleOnce([this](float) { navigate(); }, 0.1f, "navigate");
}

void LanguageSelection::navigate()
{
    replaceScreen(this, &MainScreen::createScene);
}

bool LanguageSelection::onTouchBegan(eng::Touch* touch, eng::Event*)
{
    touchPoint = convertToNodeSpace(touch->getLocation());
    return true;
}

void LanguageSelection::onTouchMoved(eng::Touch* touch, eng::Event*)
{
    touchPoint = convertToNodeSpace(touch->getLocation());
}

void LanguageSelection::onTouchEnded(eng::Touch* touch, eng::Event*)
{
    touchPoint = convertToNodeSpace(touch->getLocation());
    // The point is only logged; picks come through the menu call-backs.
    eng::log("POSX*%0.2f,POSY*%0.2f", touchPoint.x, touchPoint.y);
}

void LanguageSelection::onKeyReleased(eng::EventKeyboard::KeyCode, eng::Event*) {}

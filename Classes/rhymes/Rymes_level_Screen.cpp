/*
 * Shows the five rhymes as picture buttons, each with a download button, and leads to the player.
 * Every button is built by addButton() and reports to Button_TouchMethod(), which reads the rhyme
 * number back from the tag and hands it to openRhyme(). That either asks the host for the video or
 * sets RhymesCount and covers this screen with RhymesView. Meanwhile update() polls the presence
 * keys and hides the download button of each rhyme that has arrived.
 */
#include "rhymes/Rymes_level_Screen.h"

#include "frame/ScreenKeys.h"
#include "frame/ScreenExit.h"
#include "frame/ScreenScene.h"
#include "frame/GameState.h"
#include "frame/Language.h"
#include "frame/SceneToolkit.h"
#include "frame/demoClass.h"
#include "rhymes/RhymeTable.h"
#include "rhymes/RhymesView.h"
#include "platform/audio/SimpleAudioEngine.h"
#include "platform/base/Log.h"
#include "platform/engine/Director.h"
#include "platform/engine/EaseBackInOut.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/EventListenerKeyboard.h"
#include "platform/engine/EventListenerTouchOneByOne.h"
#include "platform/engine/Label.h"
#include "platform/engine/Menu.h"
#include "platform/engine/MenuItemImage.h"
#include "platform/engine/ScaleTo.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Touch.h"
#include "platform/store/UserDefault.h"

namespace {

struct ButtonPlace {
    eng::Vec2 rhyme;
    eng::Vec2 download;
};
// By rhyme number 1..5; rhyme 4's download button sits 20 units right of its rhyme.
const ButtonPlace kPlaces[] = {
    {{225, 795}, {225, 795}}, {{525, 795}, {525, 795}}, {{375, 530}, {375, 530}},
    {{240, 255}, {260, 255}}, {{550, 255}, {550, 255}},
};

} // namespace

eng::Scene* Rymes_level_Screen::createScene()
{
    return sceneWith<Rymes_level_Screen>();
}

bool Rymes_level_Screen::init()
{
    if (!eng::Layer::init())
        return false;
    eng::UserDefault::getInstance()->setBoolForKey("isRhymesView", false);
    eng::UserDefault::getInstance()->flush();

    eng::MenuItemImage* background = addButton("RhymesLevel_Bgbg.png", kBackgroundTag, eng::Vec2(384, 512));
    background->setScale(1, 1.3f);
    const eng::Size backgroundSize = background->getContentSize();
    eng::Sprite* panel = eng::Sprite::create("Rymes_View_DL_Panel.png");
    panel->setPosition(backgroundSize.width / 2, backgroundSize.height / 2);
    addChild(panel, 0);
    addButton("RhymesView_Close.png", kCloseTag, eng::Vec2(700, 920));

    const bool english = LanguageID == kEnglishLanguageID;
    for (int i = kFirstRhyme; i <= kLastRhyme; ++i) {
        const std::string image = getFormatedString(english ? "Rymes_View_DL_%d.png" : "Rymes_View_DL_%d_2.png", i);
        // The tag is a base plus the rhyme number, which Button_TouchMethod() undoes by
        // subtraction; the rhyme and download bases must lie at least five apart, or one tag would
        // match both ranges.
        eng::MenuItemImage* button = addButton(image, kRhymeTag + i, kPlaces[i - 1].rhyme);
        button->setScale(1, 0.9f);
        rhymeButtons[i] = button;
        // The English pictures carry their titles; other languages get the localised title over the picture.
        if (!english) {
            eng::Label* title = eng::Label::createWithSystemFont(
                QelMultiLanguageString(rhyme(i).titleKey), "Arial Rounded MT Bold", 30, eng::Size(214, 100),
                eng::TextHAlignment::CENTER, eng::TextVAlignment::TOP);
            if (title) {
                title->setPosition(button->getContentSize().width / 2, 30);
                button->addChild(title);
            }
        }
        // Added after the picture at the same z, so it draws on top; both open the same rhyme, so
        // either may take the tap.
        downloadButtons[i] = addButton("Rymes_View_DL_Button.png", kDownloadTag + i, kPlaces[i - 1].download);
    }

    scheduleOnce([this](float) { EnabledKeyBack(); }, 1.0f, "EnabledKeyBack");
    auto* touches = eng::EventListenerTouchOneByOne::create();
    touches->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
    touches->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { onTouchMoved(t, e); };
    touches->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
    scheduleUpdate();

    // Starting from zero lets the half-second action grow the whole screen into view.
    setScale(0);
    runAction(eng::EaseBackInOut::create(eng::ScaleTo::create(0.5f, 1)));
    demoClass::ShowFullScreenAd();
    return true;
}

// Each item gets a menu of its own, so the place is set on the menu and the item stays at its
// origin. The same picture serves both states, so a press does not change the look. The menu holds
// the item and the layer holds the menu; the returned pointer is for further set-up and does not
// keep the item alive.
eng::MenuItemImage* Rymes_level_Screen::addButton(const std::string& image, int tag, const eng::Vec2& position)
{
    eng::MenuItemImage* item =
        eng::MenuItemImage::create(image, image, [this](eng::Ref* sender) { Button_TouchMethod(sender); });
    item->setTag(tag);
    eng::Menu* menu = eng::Menu::createWithItem(item);
    menu->setPosition(position);
    addChild(menu, 0);
    return item;
}

// A sender that is null or not a node is ignored, as is a tag in no known range. kRhymeTag + 3 and
// kDownloadTag + 3 both open rhyme 3.
void Rymes_level_Screen::Button_TouchMethod(eng::Ref* sender)
{
    auto* item = dynamic_cast<eng::Node*>(sender);
    if (!item)
        return;
    const int tag = item->getTag();
    if (tag == kCloseTag) {
        if (!canLeave(this))
            return;
        auto* audio = eng::SimpleAudioEngine::getInstance();
        TapSound();
        // The bedroom below is dark: its sleeping loop sounds again (its id is not handed back to the bedroom).
        if (isLightOn)
            audio->playEffect("Bed_Sleep2_Idle.mp3", true);
        popScreen(this);
        return;
    }
    if (isRhymeNumber(tag - kRhymeTag))
        openRhyme(tag - kRhymeTag);
    else if (isRhymeNumber(tag - kDownloadTag))
        openRhyme(tag - kDownloadTag);
}

// A missing video takes two taps: the first requests the download and stays on the list, and a
// later one, once the presence key is set, opens the player.
void Rymes_level_Screen::openRhyme(int number)
{
    if (!canLeave(this))
        return;
    TapSound();
    if (!isRhymePresent(number)) {
        demoClass::downloadVideo(rhyme(number).file);
        return;
    }
    // Set before the player is created, because RhymesView::init() reads it to choose the video.
    RhymesCount = number;
    coverScreen(this, &RhymesView::createScene);
}

void Rymes_level_Screen::update(float)
{
    for (int i = kFirstRhyme; i <= kLastRhyme; ++i)
        if (isRhymePresent(i) && downloadButtons[i])
            downloadButtons[i]->setVisible(false);
}

void Rymes_level_Screen::EnabledKeyBack()
{
    listenToKeys(this);
}

void Rymes_level_Screen::onKeyReleased(eng::EventKeyboard::KeyCode key, eng::Event*)
{
    if (key != eng::EventKeyboard::KeyCode::KEY_BACK || !canLeave(this))
        return;
    stopAllActions();
    eng::SimpleAudioEngine::getInstance()->stopAllEffects();
    popScreen(this);
}

// Claims every touch so that the moved and ended calls follow; the point is just tracked and
// logged here, while the buttons act through their menu callbacks.
bool Rymes_level_Screen::onTouchBegan(eng::Touch* touch, eng::Event*)
{
    touchPoint = convertTouchToNodeSpace(touch);
    return true;
}

void Rymes_level_Screen::onTouchMoved(eng::Touch* touch, eng::Event*)
{
    touchPoint = convertTouchToNodeSpace(touch);
}

void Rymes_level_Screen::onTouchEnded(eng::Touch* touch, eng::Event*)
{
    touchPoint = convertTouchToNodeSpace(touch);
    eng::log("Vec2(POSX*%.0f,POSY*%.0f)", touchPoint.x, touchPoint.y);
}

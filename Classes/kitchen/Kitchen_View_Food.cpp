/*
 * Shows seven pages of eight foods on one strip of pages 768 wide; a tap on a food adds a portion
 * to FoodStock and flies a copy into the basket. Page turns slide the strip, and a copy of page 1
 * on either side hides the jump between page 7 and page 1. check_layer_pos holds the open page
 * counted from 1 and check_kitchen_inner_view the same page counted from 0, so a turn has to set
 * both, along with the title and the wanted backgrounds. Turns and picks lock input while things
 * move.
 */
#include "kitchen/Kitchen_View_Food.h"

#include "frame/GameState.h"
#include "frame/GoogleAnalytics.h"
#include "frame/Language.h"
#include "frame/SceneToolkit.h"
#include "frame/ScreenExit.h"
#include "kitchen/FoodStock.h"
#include "kitchen/Kitchen_stall_view.h"
#include "platform/audio/SimpleAudioEngine.h"
#include "platform/base/Log.h"
#include "platform/engine/BezierTo.h"
#include "platform/engine/DelayTime.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/engine/MoveTo.h"
#include "platform/engine/Place.h"
#include "platform/engine/ScaleTo.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/Sprite.h"
#include "platform/render/TextureCache.h"

namespace {

constexpr int kPages = FoodStock::kCategories;
constexpr int kItems = FoodStock::kItems;
constexpr float kPageWidth = 768;
// Seconds of a page slide, and of the wait before a wrap-around copy jumps back.
constexpr float kSlideSeconds = 0.25f;

struct Category {
    const char* titleKey;
    const char* shelfPicture; // printf format of the item number
};

// Indexed by category - 1. The order must match the columns of kItemPositions and the numbers in
// the background file names.
constexpr Category kCategories[kPages] = {
    {"Juices", "Juice_Shadow_%d.png"},
    {"Fruits", "Fruit_%d_with_shadow.png"},
    {"Vegetables", "vegetable_%d_with_shadow.png"},
    {"Breakfast", "KItchen_view_Brakefast_%d_with_shadow.png"},
    {"Fast Foods", "Fast_Food_%d_with_shadow.png"},
    {"Fat Foods", "Fat_Food_%d_With_Shadow.png"},
    {"Special", "special_%d_Shadow.png"},
};

// Item positions on their page: [item - 1][category - 1].
constexpr eng::Vec2 kItemPositions[kItems][kPages] = {
    {{296, 879}, {256, 863}, {229, 856}, {221, 855}, {234, 851}, {225, 855}, {230, 853}},
    {{527, 889}, {552, 862}, {563, 846}, {561, 843}, {552, 862}, {552, 862}, {562, 831}},
    {{692, 399}, {653, 354}, {639, 354}, {643, 355}, {644, 371}, {653, 354}, {652, 363}},
    {{156, 652}, {172, 623}, {164, 606}, {166, 607}, {172, 623}, {165, 581}, {153, 616}},
    {{405, 648}, {412, 613}, {413, 590}, {400, 589}, {395, 596}, {390, 620}, {390, 590}},
    {{645, 649}, {646, 604}, {644, 599}, {650, 575}, {662, 643}, {638, 581}, {644, 599}},
    {{148, 396}, {153, 350}, {153, 350}, {153, 350}, {153, 350}, {153, 350}, {156, 394}},
    {{418, 402}, {390, 341}, {380, 373}, {390, 335}, {405, 380}, {395, 363}, {389, 374}},
};

// The three shelves of a page.
constexpr eng::Vec2 kShelves[3] = {{382, 791}, {382, 539}, {383, 294}};

// The copies of page 1 show item 6 a little higher than the page itself.
constexpr eng::Vec2 kCopyItemSix{645, 659};

} // namespace

eng::Scene* Kitchen_View_Food::createScene()
{
    return sceneWith<Kitchen_View_Food>();
}

eng::Vec2 Kitchen_View_Food::itemPosition(int category, int item)
{
    if (category < 1 || category > kPages || item < 1 || item > kItems)
        return {};
    // Category and item count from 1, the table from 0 with the item first: category 3, item 2
    // reads [1][2], which is (563, 846). Arguments out of range give (0, 0).
    return kItemPositions[item - 1][category - 1];
}

eng::Sprite* Kitchen_View_Food::item(int category, int item) const
{
    if (category < 1 || category > kPages || item < 1 || item > kItems)
        return nullptr;
    // Indexed by category first, the reverse of kItemPositions.
    return items_[category - 1][item - 1];
}

Kitchen_View_Food::~Kitchen_View_Food()
{
    // Gives back the wishes made by the last wantPagesNear, one unwantPixels for each wantPixels.
    // The RefPtrs keep the textures alive until then.
    for (const eng::RefPtr<eng::Texture2D>& texture : wantedBackgrounds_)
        texture->unwantPixels();
}

eng::Texture2D* Kitchen_View_Food::background(int category) const
{
    if (category < 1 || category > kPages)
        return nullptr;
    return backgrounds_[std::size_t(category - 1)];
}

bool Kitchen_View_Food::init()
{
    if (!eng::Layer::init())
        return false;
    dropPoint = kFirstDrop;
    GoogleAnalytics::sendScreen("Pellorin : BathView");

    closeButton = createSprite(this, "H_Taking_kitchen_Food_Close.png", 719, 972, 10);
    basketFront = createSprite(this, "H_Taking_kitchen_Food_Basket_Front.png", 1067, 130, 10);
    // The back half lies at z 5 and the front at 10. Flying copies are added at 6, so food lands
    // inside the basket, between the two.
    basketBack = createSprite(this, "H_Taking_kitchen_Food_Basket_Back.png", 1067, 130, 5);
    createSprite(basketFront, "H_Taking_kitchen_Food_Basket_Shadow.png", 200, 138, -1);
    rightArrow = createSprite(this, "H_Taking_kitchen_Food_Button_Right.png", 687, 53, 10);
    leftArrow = createSprite(this, "H_Taking_kitchen_Food_Button_Left.png", 93, 56, 10);
    titleBox = createSprite(this, "H_Taking_kitchen_Food_Box.png", 390, 60, 10);
    title = eng::Label::createWithSystemFont("Juice", "Arial Rounded Mt Bold", 50);
    if (title) {
        title->setColor(eng::Color3B::BLACK);
        title->setPosition(eng::Vec2(titleBox->getContentSize().width / 2, title->getContentSize().height));
        titleBox->addChild(title);
    }

    // Both halves make the same move from x 1067 to 400, so the basket slides in as one piece.
    for (eng::Sprite* half : {basketFront, basketBack}) {
        half->stopAllActions();
        half->runAction(eng::MoveTo::create(0.25f, eng::Vec2(400, 130)));
    }

    // Runs after the title label is made, because it ends by setting the text of the opening page;
    // showTitle skips a label that could not be created.
    create_all_play_area();

    scheduleOnce([this](float) { Start_Vocal(); }, 0.5f, "Start_Vocal");
    // Until this timer fires, the back key does nothing on this screen.
    scheduleOnce([this](float) { EnabledKeyBack(); }, 1.0f, "EnabledKeyBack");

    // Bound once the arrows, the strip and the foods exist, since onTouchBegan uses them without a
    // null check.
    bindTouchListener();
    return true;
}

// --- the pages ---

void Kitchen_View_Food::create_all_play_area()
{
    // The two copies wait one page width to the right and left of the screen, and move only when a
    // turn wraps around.
    rightCopy = eng::Node::create();
    rightCopy->setPosition(eng::Vec2(kPageWidth, 0));
    addChild(rightCopy, 1);
    fillPageOneCopy(rightCopy);

    leftCopy = eng::Node::create();
    leftCopy->setPosition(eng::Vec2(-kPageWidth, 0));
    addChild(leftCopy, 1);
    fillPageOneCopy(leftCopy);

    strip = eng::Node::create();
    strip->setPosition(eng::Vec2(0, 0));
    addChild(strip, 1);
    fillStrip();

    // The page comes from check_layer_pos as it stands on opening; a value outside 1 to 7 is
    // replaced by 1 and written back.
    int category = check_layer_pos;
    if (category < 1 || category > kPages) {
        eng::log("Kitchen_View_Food: no category %d, page 1 opens", category);
        category = 1;
        check_layer_pos = 1;
    }
    // Page 3 puts the strip at -1536, which brings that page's left edge to x 0.
    strip->setPosition(eng::Vec2(-kPageWidth * float(category - 1), 0));
    check_kitchen_inner_view = category - 1;
    showTitle(category);
    wantPagesNear(category);
}

// These sprites are not stored in items_, so the copy is only for show and its foods cannot be
// picked.
void Kitchen_View_Food::fillPageOneCopy(eng::Node* copy)
{
    addBackground(copy, 1, 384);
    for (const eng::Vec2& shelf : kShelves)
        createSprite(copy, "H_Taking_kitchen_Food_Shelf.png", shelf.x, shelf.y, 0);
    for (int i = 1; i <= kItems; ++i) {
        const eng::Vec2 at = i == 6 ? kCopyItemSix : itemPosition(1, i);
        createSprite(copy, getFormatedString(kCategories[0].shelfPicture, i), at.x, at.y, 0);
    }
}

void Kitchen_View_Food::fillStrip()
{
    // Everything on the strip has z 0, so the order of adding is the order of drawing:
    // backgrounds, then shelves, then foods.
    for (int k = 1; k <= kPages; ++k)
        addBackground(strip, k, 384 + kPageWidth * float(k - 1));
    for (int k = 1; k <= kPages; ++k)
        for (const eng::Vec2& shelf : kShelves)
            createSprite(strip, "H_Taking_kitchen_Food_Shelf.png", shelf.x + kPageWidth * float(k - 1), shelf.y, 0);
    for (int k = 1; k <= kPages; ++k) {
        for (int i = 1; i <= kItems; ++i) {
            const eng::Vec2 at = itemPosition(k, i);
            // Page positions are shifted by whole page widths: item 1 of page 3, at x 229, stands
            // at 229 + 1536 = 1765 on the strip.
            items_[k - 1][i - 1] = createSprite(strip, getFormatedString(kCategories[k - 1].shelfPicture, i),
                                                at.x + kPageWidth * float(k - 1), at.y, 0);
        }
    }
}

void Kitchen_View_Food::addBackground(eng::Node* parent, int category, float x)
{
    // Seven full-screen backgrounds decoded at once would hold 21 MB, most of it for pages not on show.
    const std::string file = getFormatedString("H_Taking_kitchen_Food_BG_%d.png", category);
    eng::Texture2D* texture = eng::TextureCache::getInstance()->addImageOnDemand(file);
    // If no texture or sprite comes back, the background is made by createSprite instead and its
    // texture is the one kept.
    if (eng::Sprite* page = texture ? eng::Sprite::createWithTexture(texture) : nullptr) {
        page->setPosition(eng::Vec2(x, 512));
        parent->addChild(page, 0);
    } else {
        texture = createSprite(parent, file, x, 512, 0)->getTexture();
    }
    // Page 1 is stored three times, by both copies and then by the strip.
    backgrounds_[std::size_t(category - 1)] = texture;
}

void Kitchen_View_Food::showTitle(int category)
{
    // The category must be 1 to 7, as it indexes the table directly.
    if (title)
        title->setString(QelMultiLanguageString(kCategories[category - 1].titleKey));
}

// --- sounds ---

void Kitchen_View_Food::Tap_Sound()
{
    eng::SimpleAudioEngine::getInstance()->playEffect("Food Drop in Basket.mp3", false, 1, 0, 1);
}

// --- touches ---

bool Kitchen_View_Food::onTouchBegan(eng::Touch* touch, eng::Event*)
{
    touchPoint = convertTouchToNodeSpace(touch);
    // The buttons are tested in the layer's space, the foods in the strip's. With page 2 open the
    // strip is at -768, so a touch at x 300 becomes 1068 there.
    stripPoint = strip->convertTouchToNodeSpace(touch);
    if (rightArrow->getBoundingBox().containsPoint(touchPoint)) {
        turnRight();
        return true;
    }
    if (leftArrow->getBoundingBox().containsPoint(touchPoint)) {
        turnLeft();
        return true;
    }
    if (closeButton->getBoundingBox().containsPoint(touchPoint)) {
        leave();
        return true;
    }
    for (int i = 1; i <= kItems; ++i) {
        for (int k = 1; k <= kPages; ++k) {
            if (items_[k - 1][i - 1]->getBoundingBox().containsPoint(stripPoint)) {
                pick(k, i);
                break;
            }
        }
    }
    return true;
}

void Kitchen_View_Food::onTouchMoved(eng::Touch* touch, eng::Event*)
{
    touchPoint = convertTouchToNodeSpace(touch);
    stripPoint = strip->convertTouchToNodeSpace(touch);
}

void Kitchen_View_Food::onTouchEnded(eng::Touch* touch, eng::Event*)
{
    touchPoint = convertTouchToNodeSpace(touch);
    stripPoint = strip->convertTouchToNodeSpace(touch);
    eng::log("Vec2(POSX*%.0f,POSY*%.0f)", touchPoint.x, touchPoint.y);
}

void Kitchen_View_Food::backKey()
{
    if (!canLeave(this))
        return;
    stopAllActions();
    eng::SimpleAudioEngine::getInstance()->stopAllEffects();
    replaceScreen(this, &Kitchen_stall_view::createScene);
}

// --- page turns ---

void Kitchen_View_Food::turnRight()
{
    TapSound();
    check_kitchen_inner_view += 1;
    eng::log("check_kitchen_inner_view===%d", check_kitchen_inner_view);
    const float x = strip->getPosition().x;
    // From page 7 the index goes from 6 to 7, fails this test and takes the wrap-around below.
    if (check_kitchen_inner_view < kPages) {
        showTitle(check_kitchen_inner_view + 1);
        check_layer_pos = check_kitchen_inner_view + 1;
        strip->stopAllActions();
        // The target is counted from where the strip is now. A turn begun during a slide would
        // leave the pages off the 768 grid, which is why input is locked below.
        strip->runAction(eng::MoveTo::create(kSlideSeconds, eng::Vec2(x - kPageWidth, 0)));
        wantPagesNear(check_layer_pos);
        lockInput(kRightTurnLock);
        return;
    }
    // Page 7 slides out while the copy of page 1 slides in; then page 1 itself takes the copy's place.
    rightCopy->stopAllActions();
    rightCopy->runAction(eng::Sequence::create(eng::MoveTo::create(kSlideSeconds, eng::Vec2(0, 0)),
                                               eng::DelayTime::create(kSlideSeconds),
                                               eng::Place::create(eng::Vec2(kPageWidth, 0))));
    strip->stopAllActions();
    // The strip goes from -4608 to -5376, waits, and jumps to 0. Both sequences last 0.25 + 0.25
    // s, so page 1 appears as the copy over it leaves.
    strip->runAction(eng::Sequence::create(eng::MoveTo::create(kSlideSeconds, eng::Vec2(x - kPageWidth, 0)),
                                           eng::DelayTime::create(kSlideSeconds),
                                           eng::Place::create(eng::Vec2(0, 0))));
    showTitle(1);
    check_layer_pos = 1;
    check_kitchen_inner_view = 0;
    wantPagesNear(1);
    // The strip comes to rest only 0.5 s after the turn.
    lockInput(kLeftTurnLock);
}

void Kitchen_View_Food::turnLeft()
{
    TapSound();
    check_kitchen_inner_view -= 1;
    eng::log("check_kitchen_inner_view===%d", check_kitchen_inner_view);
    // From page 1 the index falls to -1 and takes the wrap-around below.
    if (check_kitchen_inner_view >= 0) {
        showTitle(check_kitchen_inner_view + 1);
        check_layer_pos = check_kitchen_inner_view + 1;
        const float x = strip->getPosition().x;
        strip->stopAllActions();
        strip->runAction(eng::MoveTo::create(kSlideSeconds, eng::Vec2(x + kPageWidth, 0)));
        wantPagesNear(check_layer_pos);
        lockInput(kLeftTurnLock);
        return;
    }
    // The copy of page 1 takes page 1's place and slides out while page 7 slides in from the left.
    leftCopy->stopAllActions();
    leftCopy->setPosition(eng::Vec2(0, 0));
    leftCopy->runAction(eng::Sequence::create(eng::MoveTo::create(kSlideSeconds, eng::Vec2(kPageWidth, 0)),
                                              eng::DelayTime::create(kSlideSeconds),
                                              eng::Place::create(eng::Vec2(-kPageWidth, 0))));
    showTitle(kPages);
    check_layer_pos = kPages;
    strip->stopAllActions();
    // At -5376 page 7 lies at x -768, just left of the screen, and the slide to -4608 brings it to
    // 0. The jump goes unseen because the copy of page 1 was put at 0 just before.
    strip->setPosition(eng::Vec2(-kPageWidth * kPages, 0));
    strip->runAction(eng::MoveTo::create(kSlideSeconds, eng::Vec2(-kPageWidth * (kPages - 1), 0)));
    check_kitchen_inner_view = kPages - 1;
    wantPagesNear(kPages);
    lockInput(kLeftTurnLock);
}

void Kitchen_View_Food::wantPagesNear(int category)
{
    std::vector<eng::RefPtr<eng::Texture2D>> next;
    // Category 1 asks for pages 0, 1 and 2, and (0 + 6) % 7 + 1 turns 0 into 7. For category 7,
    // page 8 becomes 14 % 7 + 1 = 1.
    for (int page : {category - 1, category, category + 1}) {
        // Page 7 and page 1 meet at the wrap-around.
        if (eng::Texture2D* texture = background((page + kPages - 1) % kPages + 1)) {
            texture->wantPixels();
            next.emplace_back(texture);
        }
    }
    // Wanted anew before the old wishes go, so a background in both sets is never given back between.
    for (const eng::RefPtr<eng::Texture2D>& texture : wantedBackgrounds_)
        texture->unwantPixels();
    // Kept so that the next call or the destructor can give back exactly these wishes.
    wantedBackgrounds_ = std::move(next);
}

// --- picking ---

void Kitchen_View_Food::addFood(int category, int item)
{
    FoodStock::add(category, item);
}

void Kitchen_View_Food::pick(int category, int item)
{
    // The stock is written before the flight starts, so a portion counts even if the screen is
    // left while its copy is in the air.
    addFood(category, item);
    Tap_Sound();
    // Placed without the page offset, because the copy is a child of the layer and the tapped page
    // rests at x 0.
    eng::Sprite* copy =
        createSprite(this, FoodStock::picture(category, item),
                     itemPosition(category, item).x, itemPosition(category, item).y, 6);
    flyingCopies.push_back(copy);

    // The arc bends towards the middle of the screen: a touch at x 500 gets control points at 400
    // and 300, one at x 200 gets 300 and 400.
    const float s = touchPoint.x > 384 ? -1.0f : 1.0f;
    eng::BezierConfig arc;
    arc.controlPoint_1 = eng::Vec2(touchPoint.x + 100 * s, touchPoint.y + 250);
    arc.controlPoint_2 = eng::Vec2(touchPoint.x + 200 * s, touchPoint.y - 150);
    arc.endPosition = dropPoint;
    copy->runAction(eng::BezierTo::create(0.75f, arc));
    // Runs beside the flight for the same 0.75 s, so the copy reaches half size as it lands.
    copy->runAction(eng::ScaleTo::create(0.75f, 0.5f));
    // Moves on only after the arc has taken its end point, so this sets the place for the next
    // food.
    advanceDropPoint();
    lockInput(kPickLock);
}

void Kitchen_View_Food::advanceDropPoint()
{
    // A row that starts at 260 takes seven drops, at x 260 to 560 in steps of 50. The next row
    // starts 50 higher until y is above 250; from then on drops reuse the same row.
    if (dropPoint.x > 540) {
        dropPoint.x = 260;
        if (dropPoint.y <= 250)
            dropPoint.y += 50;
    } else {
        dropPoint.x += 50;
    }
}

void Kitchen_View_Food::leave()
{
    if (!canLeave(this))
        return;
    eng::SimpleAudioEngine::getInstance()->stopAllEffects();
    // Played after stopAllEffects, which would otherwise silence it.
    TapSound();
    ScaleInOutEffectOnce(closeButton);
    replaceScreen(this, &Kitchen_stall_view::createScene);
}

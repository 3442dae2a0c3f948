// The hub as construction leaves it: every node's image, place, z order and visibility, and the children
// of the seven circular buttons (their tags, images, places and the meter fill's set-up).
#include "HubFixture.h"

#include "hub/LanguageSelection.h"
#include "hub/MainScreen.h"

#include "platform/engine/Label.h"
#include "platform/engine/Menu.h"
#include "platform/engine/MenuItemImage.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/engine/ProgressTimer.h"
#include "platform/engine/Sprite.h"

namespace {

using hub_test::HubTest;
using hub_test::shows;

// The tests here read finished nodes back from the hub, the title screen, the language picker and
// the alert, and compare them with tables of literal values. This row type names a hub sprite
// through a pointer to member, so one loop can check many different fields. Nodes that are
// animated in are checked after enough time has been stepped for them to come to rest, while the
// others are read as soon as they are built.
struct NodeCase {
    const char* what;
    eng::Sprite* HUDLayer::*member;
    const char* image;
    eng::Vec2 place;
    int z;
    bool visible;
};

TEST_F(HubTest, ConstructionPlacesEveryNodeWithItsImageAndZOrder)
{
    const NodeCase kNodes[] = {
        {"home", &HUDLayer::homeButton, "Setting_home.png", {70, 1170}, 0, true},
        {"panel", &HUDLayer::panelBackground, "HUD_Transprent_Panel.png", {318, 69}, 5, false},
        {"indoor", &HUDLayer::indoorButton, "HUD_Indoor.png", {235, 70}, 5, false},
        {"outdoor", &HUDLayer::outdoorButton, "HUD_Outdooe.png", {445, 70}, 5, false},
        {"panel close", &HUDLayer::panelCloseButton, "HUD_Close_Btn.png", {574, 112}, 5, false},
        {"indoor page", &HUDLayer::indoorPageBackground, "HUD_Transprent_Panel.png", {384, 69}, 5, false},
        {"indoor close", &HUDLayer::indoorCloseButton, "HUD_Close_Btn.png", {645, 116}, 5, false},
        {"outdoor page", &HUDLayer::outdoorPageBackground, "HUD_Transprent_Panel.png", {384, 69}, 5, false},
        {"outdoor close", &HUDLayer::outdoorCloseButton, "HUD_Close_Btn.png", {645, 116}, 5, false},
        {"glow", &HUDLayer::currentRoomGlow, "HUDBUTTON_glow.png", {175, 70}, 5, true},
        {"lamp stroke", &HUDLayer::lampStroke, "HUD_LampStroke.png", {700, 148}, 4, false},
        {"lamp", &HUDLayer::lampIcon, "HUD_Lamp_On.png", {704, 211}, 4, false},
    };
    // showHub returns before the hub's first frame, so the loop sees what construction set, before
    // any action has run. With LastView 0 the glow is expected at (175, 70), the place of the
    // button tagged 112.
    HUDLayer* hud = showHub(0);
    for (const NodeCase& c : kNodes) {
        SCOPED_TRACE(c.what);
        // The pointer to member is applied to this hub. Checking for null first keeps a sprite
        // that was not created from being read below.
        const eng::Sprite* node = hud->*c.member;
        ASSERT_NE(node, nullptr);
        EXPECT_TRUE(shows(node, c.image));
        EXPECT_EQ(node->getPosition(), c.place);
        EXPECT_EQ(node->getLocalZOrder(), c.z);
        EXPECT_EQ(node->isVisible(), c.visible);
        EXPECT_EQ(node->getParent(), hud);
    }

    const char* indoor[] = {"Indoor_Coulring_book.png", "Indoor_Memory.png", "Indoor_pumpkin_Maker.png",
                            "Indoor_Puzzle.png"};
    const char* outdoor[] = {"Outdoor_Dedizu_Zavav.png", "Outdoor_football.png", "Outdoor_Fruite_Ninja.png",
                             "Outdoor_jumping_Witch.png"};
    // The indoor and outdoor tiles share these four places, 130 apart, so tile 2 of both sets
    // stands at x 454. They can overlap because both sets start hidden.
    const float tileX[] = {194, 324, 454, 584};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        for (auto [tile, image] : {std::pair{hud->indoorTiles[i], indoor[i]}, std::pair{hud->outdoorTiles[i], outdoor[i]}}) {
            EXPECT_TRUE(shows(tile, image)) << image;
            EXPECT_EQ(tile->getPosition(), eng::Vec2(tileX[i], 70)) << image;
            EXPECT_EQ(tile->getLocalZOrder(), 5) << image;
            EXPECT_FALSE(tile->isVisible()) << image;
        }
    }
    // The pop-in advances with the frames, so the final scale can be read only after stepping
    // time, unlike the values checked in the loop.
    game().stepSeconds(1);
    EXPECT_FLOAT_EQ(hud->currentRoomGlow->getScaleX(), 0.92f) << "the glow settles at 0.92 after its pop-in";
}

TEST_F(HubTest, CircularButtonsCarryTheirChildrenInOrder)
{
    struct ButtonCase {
        int tag;
        const char* icon;
        float x;
    };
    const ButtonCase kButtons[] = {{111, "HUD_Minigame.png", 70}, {112, "HUD_Care.png", 175},
                                   {113, "HUD_Dress.png", 280},   {114, "HUD_Kitchen.png", 385},
                                   {115, "HUD_Toilet.png", 490},  {116, "HUD_Bath.png", 595},
                                   {117, "HUD_Bed_Time.png", 700}};
    // The meters are stored before the hub is created, because it loads them as it is built. A
    // value of 60 also differs from the mini-game button's 100, so the two cases cannot be
    // confused.
    storeMeters(60);
    HUDLayer* hud = showHub(0);
    for (const ButtonCase& c : kButtons) {
        SCOPED_TRACE(c.tag);
        auto* button = dynamic_cast<eng::Sprite*>(hud->getChildByTag(c.tag));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(shows(button, "HUD_Stroke.png"));
        EXPECT_EQ(button->getPosition(), eng::Vec2(c.x, 70));
        EXPECT_EQ(button->getLocalZOrder(), 5);
        const eng::Size size = button->getContentSize();
        const bool miniGame = c.tag == 111;
        const std::vector<eng::Node*>& kids = button->getChildren();
        // The mini-game button has only the four base children. The room buttons add a percentage
        // label and its frame, which makes six.
        ASSERT_EQ(kids.size(), miniGame ? 4u : 6u);

        // Added in the order backing, fill, shine, icon (then label and frame on the room buttons).
        auto atFoot = [&](const eng::Node* node, const char* image, int tag) {
            EXPECT_TRUE(shows(node, image)) << image;
            EXPECT_EQ(node->getTag(), tag) << image;
            EXPECT_EQ(node->getPosition(), eng::Vec2(size.width / 2, 0)) << image;
            EXPECT_EQ(node->getAnchorPoint(), eng::Vec2(0.5f, 0)) << image;
        };
        // On the mini-game button the shine carries this tag too. The lookup is still expected to
        // return the backing, so the backing has to be added first.
        atFoot(button->getChildByTag(HUDLayer::kBackingTag), "HUD_White_Part.png", HUDLayer::kBackingTag);
        eng::ProgressTimer* fill = hud->meterFill(c.tag);
        ASSERT_NE(fill, nullptr);
        // A bar with its midpoint at the bottom left and a change rate of (0, 1) keeps its full
        // width and grows upwards, so at 60 the lower 60 percent of the image shows.
        EXPECT_EQ(fill->getType(), eng::ProgressTimer::Type::BAR);
        EXPECT_EQ(fill->getMidpoint(), eng::Vec2(0, 0));
        EXPECT_EQ(fill->getBarChangeRate(), eng::Vec2(0, 1));
        EXPECT_EQ(fill->getColor(), eng::Color3B(185, 230, 44));
        // The fill is placed by the middle of the button, unlike the backing, shine and icon,
        // which stand on its bottom edge.
        EXPECT_EQ(fill->getPosition(), eng::Vec2(size.width / 2, size.height / 2));
        // storeMeters covers tags 112 to 117, so button 111 has no stored value and stays full.
        EXPECT_FLOAT_EQ(fill->getPercentage(), miniGame ? 100 : 60);

        const eng::Node* shine = nullptr;
        const eng::Node* icon = nullptr;
        // Shine and icon are looked up by image, because on the room buttons both have INVALID_TAG
        // and no tag lookup could tell them apart.
        for (const eng::Node* kid : kids) {
            if (shows(kid, "HUD_Shinig.png"))
                shine = kid;
            if (shows(kid, c.icon))
                icon = kid;
        }
        ASSERT_NE(shine, nullptr);
        ASSERT_NE(icon, nullptr);
        atFoot(shine, "HUD_Shinig.png", miniGame ? HUDLayer::kBackingTag : eng::Node::INVALID_TAG);
        atFoot(icon, c.icon, miniGame ? HUDLayer::kIconTag : eng::Node::INVALID_TAG);
        if (miniGame)
            continue;

        auto* label = dynamic_cast<eng::Label*>(button->getChildByTag(HUDLayer::kPercentLabelTag));
        ASSERT_NE(label, nullptr);
        // The text is 100% although the stored meter is 60, so at this point the label does not
        // give the fill's value.
        EXPECT_EQ(label->getString(), "100%");
        EXPECT_EQ(label->getSystemFontName(), "Arial Rounded MT Bold");
        EXPECT_FLOAT_EQ(label->getSystemFontSize(), 15);
        EXPECT_EQ(label->getColor(), eng::Color3B::BLACK);
        EXPECT_EQ(label->getPosition(), eng::Vec2(size.width / 2, size.height + 15));
        const eng::Node* frame = button->getChildByTag(HUDLayer::kPercentFrameTag);
        EXPECT_TRUE(shows(frame, "PercentageFrame.png"));
        EXPECT_EQ(frame->getPosition(), eng::Vec2(size.width / 2, size.height + 15));
        EXPECT_FLOAT_EQ(frame->getScaleX(), 1.2f);
        // A negative z order keeps the frame behind the label, which stands at the same place and
        // would otherwise risk being covered.
        EXPECT_EQ(frame->getLocalZOrder(), -1);
    }
}

} // namespace

namespace {

using hub_test::HubTest;
using hub_test::shows;

// The first child of `parent` showing `image`, or nullptr.
const eng::Node* childShowing(const eng::Node* parent, const std::string& image)
{
    // Only direct children are searched, not their descendants. If two of them show the same
    // image, the first in child order is returned.
    for (const eng::Node* kid : parent->getChildren())
        if (shows(kid, image))
            return kid;
    return nullptr;
}

TEST_F(HubTest, TitleScreenSpritesRestAtTheirPlaces)
{
    struct SpriteCase {
        const char* image;
        eng::Vec2 place;
        int z;
        eng::Vec2 anchor;
        // This is the scale after the entrance animation has ended, and it is checked in both
        // directions.
        float restScale;
    };
    const eng::Vec2 centre(0.5f, 0.5f);
    // With this anchor a position gives the middle of a node's bottom edge, so scaling leaves its
    // foot in place. With the centre anchor a node scales about its middle.
    const eng::Vec2 foot(0.5f, 0);
    const SpriteCase kSprites[] = {
        {"Mainscreen_Deco_tree.png", {780, 996}, 0, centre, 1},
        {"Mainscreen_Deco_tree2.png", {124, 1157}, 0, centre, 1},
        {"Mainscreen_Deco_treee.png", {70, 661}, 0, centre, 1},
        {"Mainscreen_Deco_1.png", {76, 1055}, 0, centre, 1},
        {"Mainscreen_Deco_2.png", {56, 1068}, 0, centre, 1},
        {"Mainscreen_Deco_3.png", {69, 1162}, 0, centre, 1},
        {"Mainscreen_Deco_gift.png", {631, -75}, 0, centre, 1},
        {"Mainscreen_Deco_gift-snow.png", {696, -25}, 0, centre, 1},
        {"Mainscreen_Deco_gift2.png", {60, -112}, 0, centre, 1},
        {"Mainscreen_Deco_play.png", {268, 141}, 0, foot, 1},
        {"Mainscreen_Deco_snowman.png", {65, 134}, 0, foot, 1},
        {"Mainscreen_Deco_snow.png", {58, 100}, 0, foot, 1},
        {"SoundButton.png", {307, 8}, 0, foot, 1},
    };
    director()->replaceScene(MainScreen::createScene());
    // Three seconds are stepped so that the entrance animations are over. A longer or later
    // entrance would need a longer wait here, or the nodes would be caught on their way.
    game().stepSeconds(3);
    const MainScreen* screen = game().find<MainScreen>();
    ASSERT_NE(screen, nullptr);
    for (const SpriteCase& c : kSprites) {
        SCOPED_TRACE(c.image);
        const eng::Node* node = childShowing(screen, c.image);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->getPosition(), c.place);
        EXPECT_EQ(node->getLocalZOrder(), c.z);
        EXPECT_EQ(node->getAnchorPoint(), c.anchor);
        EXPECT_FLOAT_EQ(node->getScaleX(), c.restScale);
        EXPECT_FLOAT_EQ(node->getScaleY(), c.restScale);
    }
    for (auto [button, place] : {std::pair{screen->languageButton, eng::Vec2(62, 603)},
                                 std::pair{screen->shareButton, eng::Vec2(62, 515)}}) {
        // The picker's test derives its tap from the language button's y of 603, so moving the
        // button means changing the tap there as well.
        EXPECT_EQ(button->getPosition(), place);
        EXPECT_EQ(button->getLocalZOrder(), 5);
        EXPECT_FLOAT_EQ(button->getScaleX(), 1);
    }
    struct SkeletonCase {
        const eng::Node* skeleton;
        eng::Vec2 place;
    };
    for (const SkeletonCase& c : {SkeletonCase{screen->petSkeleton, {574, 87}},
                                  SkeletonCase{screen->sheepSkeleton, {275, 263}}}) {
        ASSERT_NE(c.skeleton, nullptr);
        EXPECT_EQ(c.skeleton->getPosition(), c.place);
        EXPECT_EQ(c.skeleton->getAnchorPoint(), foot);
        EXPECT_FLOAT_EQ(c.skeleton->getScaleX(), 0.7f) << "the skeleton pop-in settles at 0.7";
    }
    EXPECT_EQ(screen->soundIndicator->getPosition(), eng::Vec2(307, 73));
}

TEST_F(HubTest, AnimatedTitleEndsAtItsHomes)
{
    director()->replaceScene(MainScreen::createScene());
    // The title's animation is given half a second more than the other sprites get above.
    // titleLayer is asserted because this animated title belongs to English, the harness's device
    // language.
    game().stepSeconds(3.5);
    const MainScreen* screen = game().find<MainScreen>();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->titleLayer, nullptr);
    EXPECT_EQ(screen->titleBackground->getPosition(), eng::Vec2(307, 769));
    EXPECT_FLOAT_EQ(screen->titleBackground->getScaleX(), 1);
    EXPECT_EQ(screen->titleBackground->getOpacity(), 255);
    // These are the letters' top right corners, not their centres, because the letters are
    // anchored at (1, 1).
    const eng::Vec2 letterHomes[] = {{139, 906}, {174, 892}, {233, 905}, {272, 919},
                                     {315, 911}, {347, 924}, {381, 910}};
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(k + 1);
        const eng::Sprite* letter = screen->titleLetters[k];
        EXPECT_TRUE(shows(letter, "MS_Title_" + std::to_string(k + 1) + ".png"));
        // The small tolerance allows for float rounding in the letters' final places. The other
        // title parts are compared exactly.
        EXPECT_NEAR(letter->getPosition().x, letterHomes[k].x, 1e-3);
        EXPECT_NEAR(letter->getPosition().y, letterHomes[k].y, 1e-3);
        EXPECT_EQ(letter->getAnchorPoint(), eng::Vec2(1, 1));
        EXPECT_FLOAT_EQ(letter->getRotation(), 0);
        EXPECT_FLOAT_EQ(letter->getScaleX(), 1);
        // The seventh letter is drawn over the other six, which stay at z 0.
        EXPECT_EQ(letter->getLocalZOrder(), k == 6 ? 2 : 0);
    }
    const eng::Vec2 pieceHomes[] = {{139, 750}, {245, 760}, {338, 772}, {419, 800}, {495, 771}};
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k + 8);
        // The image numbers go on from the letters: letters take 1 to 7, and these five pieces
        // take 8 to 12.
        EXPECT_TRUE(shows(screen->titlePieces[k], "MS_Title_" + std::to_string(k + 8) + ".png"));
        EXPECT_EQ(screen->titlePieces[k]->getPosition(), pieceHomes[k]);
        EXPECT_FLOAT_EQ(screen->titlePieces[k]->getScaleX(), 1);
    }
    EXPECT_EQ(screen->titleTalking->getPosition(), eng::Vec2(342, 673));
    EXPECT_FLOAT_EQ(screen->titleTalking->getScaleX(), 1);
    const std::pair<const char*, eng::Vec2> caps[] = {
        {"MS_Title_a-snow.png", {223, 826}}, {"MS_Title_s-snow.png", {87, 812}}, {"MS_Title_t-snow.png", {446, 897}}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(shows(screen->titleSnowCaps[k], caps[k].first));
        EXPECT_EQ(screen->titleSnowCaps[k]->getPosition(), caps[k].second);
        EXPECT_FLOAT_EQ(screen->titleSnowCaps[k]->getScaleX(), 1);
    }
}

TEST_F(HubTest, LanguagePickerPlacesItsMenusAndScalesItsButtons)
{
    director()->replaceScene(MainScreen::createScene());
    game().step(1);
    // This global lasts as long as the process and opening a picker sets it to 44, so it is reset
    // first to make the check below independent of earlier tests.
    I5_Height = 0;
    LanguageSelection* picker = LanguageSelection::create();
    game().find<MainScreen>()->addChild(picker, 1001, MainScreen::kLanguagePopupTag);
    EXPECT_EQ(I5_Height, 44);
    // The offset is half of I5_Height: 44 / 2 = 22. The box inside the backing is expected lower
    // by the same amount.
    EXPECT_EQ(picker->popupOffset, 22);

    // Each button sits at (0, 0) in its own menu; the menu carries the place.
    auto menuOf = [](const eng::Node* item) { return item->getParent(); };
    const std::vector<eng::Node*>& menus = picker->getChildren();
    // The picker holds one menu per button: the backing, the close button and eleven languages
    // make 13. The count is asserted because the code below indexes this list.
    ASSERT_EQ(menus.size(), 13u);
    EXPECT_EQ(menus[0], menuOf(picker->backingItem));
    EXPECT_EQ(menus[1], menuOf(picker->closeItem));
    EXPECT_EQ(menuOf(picker->backingItem)->getPosition(), eng::Vec2(384, 512));
    EXPECT_EQ(menuOf(picker->closeItem)->getPosition(), eng::Vec2(675, 828));
    EXPECT_EQ(picker->backingItem->getTag(), LanguageSelection::kBackingTag);
    EXPECT_EQ(picker->closeItem->getTag(), LanguageSelection::kCloseTag);
    EXPECT_FLOAT_EQ(picker->backingItem->getScaleX(), 1);
    // The box is a child of the backing and takes on this stretch: its own 0.8 gives 1.35 * 0.8 =
    // 1.08 in the picker, and its offset of 22 becomes 29.7.
    EXPECT_FLOAT_EQ(picker->backingItem->getScaleY(), 1.35f);
    EXPECT_FLOAT_EQ(picker->closeItem->getScaleX(), 1);

    const eng::Node* box = childShowing(picker->backingItem, "PopUp_Box.png");
    ASSERT_NE(box, nullptr);
    const eng::Size backing = picker->backingItem->getContentSize();
    EXPECT_EQ(box->getPosition(), eng::Vec2(backing.width / 2, backing.height / 2 - 22));
    EXPECT_FLOAT_EQ(box->getScaleX(), 1);
    EXPECT_FLOAT_EQ(box->getScaleY(), 0.8f);

    // The places are listed by tag, filling rows of three from the left with columns 200 apart.
    // Tag 4 is in the second row and second column, at (380, 548). The last row holds two buttons
    // and lies 160 below the third, while the other rows are 170 apart.
    const eng::Vec2 places[] = {{180, 718}, {380, 718}, {580, 718}, {180, 548}, {380, 548}, {580, 548},
                                {180, 378}, {380, 378}, {580, 378}, {180, 218}, {380, 218}};
    for (int tag = 0; tag < 11; ++tag) {
        SCOPED_TRACE(tag);
        const eng::Node* item = picker->languageItems[tag];
        EXPECT_EQ(item->getTag(), tag);
        // Tag 0 is found in menus[2] and tag 10 in menus[12], so a menu added before the languages
        // would shift all of them.
        EXPECT_EQ(menus[2 + tag], menuOf(item)) << "added in tag order after the backing and the close button";
        EXPECT_EQ(menuOf(item)->getPosition(), places[tag]);
        EXPECT_EQ(item->getPosition(), eng::Vec2(0, 0));
        EXPECT_FLOAT_EQ(item->getScaleX(), 0.6f);
        EXPECT_FLOAT_EQ(item->getScaleY(), 0.6f);
    }
}

} // namespace

namespace {

using hub_test::HubTest;

TEST_F(HubTest, TitlePetWearsTheDefaultOutfit)
{
    director()->replaceScene(MainScreen::createScene());
    game().step(1);
    const eng::SkeletonAnimation* pet = game().find<MainScreen>()->petSkeleton;
    ASSERT_NE(pet, nullptr);
    // A slot that does not exist gives -1, which matches neither 1 nor 0. A misspelled or removed
    // slot therefore fails in both lists instead of passing as hidden.
    auto alpha = [pet](const char* name) {
        const eng::Slot* slot = pet->findSlot(name);
        return slot ? slot->getColor().a : -1.0f;
    };
    for (const char* shown : {"1_Pent", "1_body", "1_LH_2", "1_LH_1", "1_RH_2", "1_RH_1", "0_CAP", "0_B",
                              "0_Cap_upper_part", "1_Shoes_L", "1_Shoes_R"})
        EXPECT_FLOAT_EQ(alpha(shown), 1) << shown;
    // Slot names are matched exactly, including their case: 0_CAP must be visible while 1_Cap must
    // not. Each hidden piece still has to exist in the skeleton with alpha 0.
    for (const char* hidden : {"2_Pent", "10_Pent", "1_glass", "1_Cap", "2_LH_1", "3_RH_2", "2_Shoes_L", "1_B", "2_B",
                               "10_B"})
        EXPECT_FLOAT_EQ(alpha(hidden), 0) << hidden;
}

TEST_F(HubTest, AlertItemsAndHintStandAtTheirPlaces)
{
    HUDLayer* hud = showHub(1);
    game().step(1);
    hud->Create_AlertView();
    ASSERT_NE(hud->alertLabel, nullptr);
    // With the menu at the origin, the items' positions below can be read as hub coordinates.
    // Closing the alert changes this position, so it holds only while the dialog is open.
    EXPECT_EQ(hud->alertMenu->getPosition(), eng::Vec2(0, 0));
    const std::vector<eng::Node*>& items = hud->alertMenu->getChildren();
    // The hint text is not among the three items. The size is asserted before the list is indexed.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0], hud->alertBackdrop) << "added backdrop, picture, next";
    EXPECT_EQ(items[1], hud->alertPicture);
    EXPECT_EQ(items[2], hud->alertNext);
    EXPECT_EQ(hud->alertBackdrop->getPosition(), eng::Vec2(384, 512));
    EXPECT_EQ(hud->alertPicture->getPosition(), eng::Vec2(384, 180));
    EXPECT_EQ(hud->alertNext->getPosition(), eng::Vec2(730, 265));
    EXPECT_TRUE(hub_test::shows(hud->alertBackdrop->getNormalImage(), "AlertView_Black.png"));
    EXPECT_TRUE(hub_test::shows(hud->alertNext->getNormalImage(), "HUD_Close_Btn.png"));
    // The label belongs to the hub itself, so parking the menu leaves it behind and it has to be
    // moved on its own.
    EXPECT_EQ(hud->alertLabel->getParent(), hud);
    EXPECT_EQ(hud->alertLabel->getLocalZOrder(), 5);
    // The text is centred 60 below the middle of the picture, which stands at (384, 180), so the
    // two overlap and have to be moved together.
    EXPECT_EQ(hud->alertLabel->getPosition(), eng::Vec2(384, 120));
    EXPECT_EQ(hud->alertLabel->getHorizontalAlignment(), eng::TextHAlignment::CENTER);
    EXPECT_EQ(hud->alertLabel->getSystemFontName(), "Arial Rounded MT Bold");
}

} // namespace

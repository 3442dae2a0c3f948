// The soak's named targets lie on the buttons they name, in the running game, where the window shows them.
#include "hub/HubFixture.h"

#include "hub/MainScreen.h"
#include "kitchen/KitchenView.h"
#include "kitchen/Kitchen_stall_view.h"
#include "rhymes/Rymes_level_Screen.h"
#include "rooms/CareView.h"
#include "rooms/DressupView.h"
#include "rooms/SleepingView.h"
#include "platform/engine/MenuItemImage.h"
#include "tools/soakgen/SoakScript.h"

#include <functional>
#include <map>

namespace {

using hub_test::HubTest;

enum class Screen { Title, LivingRoom, Bedroom, DressUp, Kitchen, FoodStall, RhymeList };

// The screen to open and the way to reach the button on it. `node` is a function, not a pointer,
// because the table is built before the screens are opened; call it only after show() has opened
// `screen`.
struct Button {
    Screen screen;
    std::function<const eng::Node*(eng::Harness&)> node;
};

HUDLayer* hubOf(eng::Harness& game) { return game.find<HUDLayer>(); }

// Every named target and the node it must hit.
std::map<std::string, Button> buttons()
{
    // Keys must equal SoakTarget::what letter for letter, since the test finds its row by that
    // text. The room buttons are indexed living room 0, dress-up 1, kitchen 2, toilet 3, bath 4,
    // bedroom 5.
    std::map<std::string, Button> all = {
        {"title: play", {Screen::Title, [](eng::Harness& g) { return g.find<MainScreen>()->playButton; }}},
        {"title: language", {Screen::Title, [](eng::Harness& g) { return g.find<MainScreen>()->languageButton; }}},
        {"title: share", {Screen::Title, [](eng::Harness& g) { return g.find<MainScreen>()->shareButton; }}},
        {"hub: home", {Screen::LivingRoom, [](eng::Harness& g) { return hubOf(g)->homeButton; }}},
        {"hub: mini-games", {Screen::LivingRoom, [](eng::Harness& g) { return hubOf(g)->miniGameButton; }}},
        {"hub: living room", {Screen::LivingRoom, [](eng::Harness& g) { return hubOf(g)->roomButtons[0]; }}},
        {"hub: bedroom", {Screen::LivingRoom, [](eng::Harness& g) { return hubOf(g)->roomButtons[5]; }}},
        {"hub: indoor page", {Screen::LivingRoom, [](eng::Harness& g) { return hubOf(g)->indoorButton; }}},
        {"hub: outdoor page", {Screen::LivingRoom, [](eng::Harness& g) { return hubOf(g)->outdoorButton; }}},
        {"hub: dress-up", {Screen::LivingRoom, [](eng::Harness& g) { return hubOf(g)->roomButtons[1]; }}},
        {"hub: kitchen", {Screen::LivingRoom, [](eng::Harness& g) { return hubOf(g)->roomButtons[2]; }}},
        {"hub: toilet", {Screen::LivingRoom, [](eng::Harness& g) { return hubOf(g)->roomButtons[3]; }}},
        {"hub: bath", {Screen::LivingRoom, [](eng::Harness& g) { return hubOf(g)->roomButtons[4]; }}},
        {"living room: drum",
         {Screen::LivingRoom, [](eng::Harness& g) { return g.find<CareView>()->drumButton(); }}},
        {"kitchen: food button", {Screen::Kitchen, [](eng::Harness& g) { return g.find<KitchenView>()->foodButton; }}},
        {"food stall: section 3",
         {Screen::FoodStall, [](eng::Harness& g) { return g.find<Kitchen_stall_view>()->section(3); }}},
        {"hub: panel close", {Screen::LivingRoom, [](eng::Harness& g) { return hubOf(g)->panelCloseButton; }}},
        {"hub: page close", {Screen::LivingRoom, [](eng::Harness& g) { return hubOf(g)->indoorCloseButton; }}},
        {"bedroom: rhymes", {Screen::Bedroom, [](eng::Harness& g) { return g.find<SleepingView>()->rhymeButton; }}},
    };
    using Category = DressupView::Category;
    // The category is copied into the lambda, because the loop's bindings are gone by the time the
    // lambda runs.
    for (auto [name, category] : {std::pair{"dress", Category::Dress}, std::pair{"hand", Category::Hand},
                                  std::pair{"shoes", Category::Shoes}, std::pair{"glasses", Category::Glasses},
                                  std::pair{"cap", Category::Cap}})
        all[std::string("dress-up: ") + name] = {
            Screen::DressUp, [c = category](eng::Harness& g) { return g.find<DressupView>()->button(c); }};
    // Tile numbers start at 1 and the list at 0, so "hub: tile 1" is indoorTiles[0].
    for (int i = 1; i <= 4; ++i) {
        // A tile target serves both pages: the Indoor and the Outdoor tile share their place.
        all["hub: tile " + std::to_string(i)] = {Screen::LivingRoom,
                                                  [i](eng::Harness& g) { return hubOf(g)->indoorTiles[i - 1]; }};
    }
    // Here the number is the index unchanged: "rhyme 1" reads rhymeButtons[1], so element 0 is not
    // used and the list needs at least six elements.
    for (int i = 1; i <= 5; ++i)
        all["rhyme list: rhyme " + std::to_string(i)] = {
            Screen::RhymeList, [i](eng::Harness& g) { return g.find<Rymes_level_Screen>()->rhymeButtons[i]; }};
    return all;
}

// The node's bounding box in window design units.
eng::Rect windowBox(const eng::Node* node)
{
    // The box is in the parent's space, so the parent converts it and must not be null. Converting
    // two opposite corners carries scaling into the size: a box at (10, 20) of 40 × 30 under a
    // parent at (100, 0) scaled by 2 gives (120, 40) and 80 × 60. This takes for granted that no
    // parent is turned.
    const eng::Rect box = node->getBoundingBox();
    const eng::Vec2 low = node->getParent()->convertToWorldSpace(box.origin);
    const eng::Vec2 high =
        node->getParent()->convertToWorldSpace(box.origin + eng::Vec2(box.size.width, box.size.height));
    return eng::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

class SoakTargetsTest : public HubTest {
protected:
    // Opens a screen afresh, with the globals set before createScene so that they are in place
    // while the scene is built. For the rooms LastView is the index in roomButtons plus one:
    // bedroom 5 gives 6. Title, food stall and rhyme list leave it as it was.
    void show(Screen screen)
    {
        switch (screen) {
        case Screen::Title: switchTo(MainScreen::createScene()); break;
        case Screen::LivingRoom:
            LastView = 1;
            switchTo(CareView::createScene());
            break;
        case Screen::Bedroom:
            isSleepingView = true;
            LastView = 6;
            switchTo(SleepingView::createScene());
            break;
        case Screen::DressUp:
            LastView = 2;
            switchTo(DressupView::createScene());
            break;
        case Screen::Kitchen:
            LastView = 3;
            switchTo(KitchenView::createScene());
            break;
        case Screen::FoodStall: switchTo(Kitchen_stall_view::createScene()); break;
        case Screen::RhymeList: switchTo(Rymes_level_Screen::createScene()); break;
        }
        // Boxes are measured only after this wait, since a button still moving or growing would
        // give a different one.
        game().stepSeconds(2); // popped in and zoomed
    }
};

TEST_F(SoakTargetsTest, EveryNamedTargetLiesOnItsButton)
{
    const std::map<std::string, Button> known = buttons();
    // Walks the soak's targets, not the table: a new target without a row fails the test, while a
    // row without a target goes unnoticed.
    for (const SoakTarget& target : soakNamedTargets()) {
        SCOPED_TRACE(target.what);
        const auto it = known.find(target.what);
        // A missing row ends the test because `it` is read next; a point outside its box only
        // records a failure, and the remaining targets are still checked.
        ASSERT_NE(it, known.end()) << "a target this test does not know";
        show(it->second.screen);
        const eng::Node* node = it->second.node(game());
        ASSERT_NE(node, nullptr);
        const eng::Rect box = windowBox(node);
        EXPECT_TRUE(box.containsPoint(eng::Vec2(float(target.x), float(target.y))))
            << "(" << target.x << ", " << target.y << ") is outside (" << box.origin.x << ", " << box.origin.y
            << ") + (" << box.size.width << ", " << box.size.height << ")";
    }
}

} // namespace

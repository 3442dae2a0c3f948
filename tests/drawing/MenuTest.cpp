// Menus: which touches a menu claims and swallows, the selected image while pressed, the call-back on a
// touch that ends on the item, enabling, visibility and cascading opacity.
#include "DrawingFixture.h"

#include "platform/engine/EventDispatcher.h"
#include "platform/engine/EventListenerTouchOneByOne.h"
#include "platform/engine/Layer.h"
#include "platform/engine/Menu.h"
#include "platform/engine/MenuItemImage.h"
#include "platform/engine/Sprite.h"

namespace {

using namespace drawingtest;
using namespace eng;

// Sends touches through the view to a running scene and counts where they end up. Each gesture
// goes through touch(), which also runs a frame; the item's call-back raises activations_ and the
// layer underneath raises belowBegan_. A touch that leaves belowBegan_ at 0 was swallowed by the
// menu, and one that raises it was let through. The counters add up over a test, so tests that
// loop over cases clear them first.
class MenuTest : public DrawingTest {
protected:
    // A running scene with a layer that records the touches reaching it, and above it a menu (at (0, 0)) with
    // one 16×16 item centred at (100, 100).
    void SetUp() override
    {
        DrawingTest::SetUp();
        scene_ = Scene::create();
        Layer* below = Layer::create();
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](Touch*, Event*) {
            ++belowBegan_;
            // Returning true claims the touch for this layer.
            return true;
        };
        below->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, below);
        // Added before the menu, so the menu lies on top and is asked about a touch first.
        scene_->addChild(below);
        item_ = MenuItemImage::create("red.png", "green.png", [this](Ref* sender) {
            ++activations_;
            lastSender_ = sender;
        });
        ASSERT_NE(item_, nullptr);
        item_->setPosition(Vec2(100, 100));
        menu_ = Menu::create(item_, nullptr);
        // A new menu sits at the window centre; moving it to the origin makes the item's position
        // equal to the coordinates passed to touch().
        menu_->setPosition(Vec2::ZERO);
        scene_->addChild(menu_);
        director()->runWithScene(scene_);
        // One frame lets the scene get going before a test sends its first touch.
        frames(1);
    }

    // All phases use touch id 1, so successive calls form one gesture. A phase other than the
    // three named ones is sent as a cancel.
    void touch(const char* phase, float x, float y)
    {
        // Copied into a std::string so that == compares the text and not the pointers.
        const std::string p = phase;
        if (p == "began")
            view()->handleTouchesBegin(1, x, y);
        else if (p == "moved")
            view()->handleTouchesMove(1, x, y);
        else if (p == "ended")
            view()->handleTouchesEnd(1, x, y);
        else
            view()->handleTouchesCancel(1, x, y);
        frames(1);
    }

    // Plain pointers that own nothing: the objects live through the running scene and their
    // parents, so a test that takes one out of the tree has to hold it itself.
    Scene* scene_ = nullptr;
    Menu* menu_ = nullptr;
    MenuItemImage* item_ = nullptr;
    int belowBegan_ = 0;
    int activations_ = 0;
    Ref* lastSender_ = nullptr;
};

// The 16×16 item centred at (100, 100) covers 92 to 108 on both axes, so (108, 108) is its very
// corner. The touch must begin on the item to be claimed and end on it to fire; what happens in
// between does not matter.
TEST_F(MenuTest, ClaimsSelectsAndActivatesByWhereTheTouchIs)
{
    struct Step {
        const char* phase;
        float x, y;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        int activations;
        int belowBegan;
    } const cases[] = {
        {"tap inside fires once and swallows", {{"began", 100, 100}, {"ended", 101, 99}}, 1, 0},
        {"the box edge counts as inside", {{"began", 108, 108}, {"ended", 108, 108}}, 1, 0},
        {"began outside reaches the layer below", {{"began", 300, 300}, {"ended", 100, 100}}, 0, 1},
        {"moved off before the end: no call-back", {{"began", 100, 100}, {"moved", 200, 200}, {"ended", 200, 200}}, 0, 0},
        {"moved off and back: fires", {{"began", 100, 100}, {"moved", 200, 200}, {"moved", 100, 100}, {"ended", 100, 100}}, 1, 0},
        {"cancelled: no call-back", {{"began", 100, 100}, {"cancelled", 100, 100}}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        activations_ = belowBegan_ = 0;
        for (const Step& s : c.steps)
            touch(s.phase, s.x, s.y);
        EXPECT_EQ(activations_, c.activations);
        EXPECT_EQ(belowBegan_, c.belowBegan);
        // However the gesture ends, the item must not stay highlighted.
        EXPECT_FALSE(item_->isSelected());
    }
    // The sender handed to the call-back is the item itself. It is checked once after the loop,
    // since lastSender_ is not cleared between cases.
    EXPECT_EQ(lastSender_, item_);
}

TEST_F(MenuTest, ShowsTheSelectedImageOnlyWhilePressed)
{
    ASSERT_NE(item_->getSelectedImage(), nullptr);
    EXPECT_TRUE(item_->getNormalImage()->isVisible());
    EXPECT_FALSE(item_->getSelectedImage()->isVisible());
    touch("began", 100, 100);
    EXPECT_TRUE(item_->isSelected());
    EXPECT_FALSE(item_->getNormalImage()->isVisible());
    EXPECT_TRUE(item_->getSelectedImage()->isVisible());
    // Drawn between began and ended, while the item is still held; the probe is the item's centre.
    RefPtr<Image> pressed = draw(scene_, 200, 200);
    EXPECT_TRUE(near(pixel(*pressed, 100, 100), {0, 255, 0, 255})) << "the green selected image is drawn";
    touch("ended", 100, 100);
    EXPECT_TRUE(item_->getNormalImage()->isVisible());
    EXPECT_TRUE(near(pixel(*draw(scene_, 200, 200), 100, 100), {255, 0, 0, 255}));
}

TEST_F(MenuTest, DisabledOrHiddenMenusAndItemsLetTheTouchThrough)
{
    struct Case {
        const char* what;
        // Plain function pointers suffice because the lambdas capture nothing; scene, menu and
        // item arrive as arguments.
        void (*off)(Scene*, Menu*, MenuItem*);
        void (*on)(Scene*, Menu*, MenuItem*);
    } const cases[] = {
        {"menu disabled", [](Scene*, Menu* m, MenuItem*) { m->setEnabled(false); },
         [](Scene*, Menu* m, MenuItem*) { m->setEnabled(true); }},
        {"item disabled", [](Scene*, Menu*, MenuItem* i) { i->setEnabled(false); },
         [](Scene*, Menu*, MenuItem* i) { i->setEnabled(true); }},
        {"menu hidden", [](Scene*, Menu* m, MenuItem*) { m->setVisible(false); },
         [](Scene*, Menu* m, MenuItem*) { m->setVisible(true); }},
        {"item hidden", [](Scene*, Menu*, MenuItem* i) { i->setVisible(false); },
         [](Scene*, Menu*, MenuItem* i) { i->setVisible(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        activations_ = belowBegan_ = 0;
        c.off(scene_, menu_, item_);
        touch("began", 100, 100);
        touch("ended", 100, 100);
        EXPECT_EQ(activations_, 0);
        // The same tap that would fire the item now has to reach the layer below, so a
        // switched-off menu must not swallow it either.
        EXPECT_EQ(belowBegan_, 1);
        // Undoes the change, so that the next case starts from a working menu and tests one switch
        // alone.
        c.on(scene_, menu_, item_);
    }
}

TEST_F(MenuTest, DefaultsCascadeAndACallbackMayRemoveTheMenu)
{
    Menu* fresh = Menu::create();
    // Half of a 768×1024 window.
    EXPECT_EQ(fresh->getPosition(), Vec2(384, 512)) << "a new menu sits at the window centre";
    EXPECT_TRUE(fresh->isCascadeOpacityEnabled());

    menu_->setOpacity(100);
    EXPECT_EQ(item_->getDisplayedOpacity(), 100);
    // Opacity passes down two levels, from menu to item to image; with 255 at the lower levels the
    // 100 arrives unchanged.
    EXPECT_EQ(item_->getNormalImage()->getDisplayedOpacity(), 100);

    // Keeps the menu alive after its parent lets go of it, so that getParent() can still be read
    // below.
    RefPtr<Menu> watch(menu_);
    item_->setCallback([this](Ref*) { menu_->removeFromParent(); });
    touch("began", 100, 100);
    touch("ended", 100, 100);
    EXPECT_EQ(menu_->getParent(), nullptr) << "removed from inside its own call-back without harm";
}

TEST_F(MenuTest, TopMostItemWinsAndItemsWithoutImagesHaveNoArea)
{
    // Adds 10 where the other item adds 1, so the total tells who fired: 10 is this item alone, 1
    // the one beneath, 11 both.
    MenuItemImage* over = MenuItemImage::create("green.png", "green.png", [this](Ref*) { activations_ += 10; });
    over->setPosition(Vec2(104, 104));
    menu_->addChild(over);
    // Two units from the centre of over and also within 92 to 108, the box of item_, so the items
    // compete for this touch.
    touch("began", 102, 102);
    touch("ended", 102, 102);
    EXPECT_EQ(activations_, 10);

    LogCapture log;
    MenuItemImage* missing = MenuItemImage::create("no_such.png", "no_such.png");
    ASSERT_NE(missing, nullptr);
    // Missing images still give an item, but one of zero size.
    EXPECT_EQ(missing->getContentSize(), Size::ZERO);
}

} // namespace

// The colouring book's stickers: the picker, placing, selecting, the tool panel's tools and their order
// against stickers and colour buttons, dragging, page changes and the back key.
#include "PaintFixture.h"

#include "platform/engine/Menu.h"
#include "platform/engine/MenuItemImage.h"

namespace {

using namespace paint_test;

const eng::Vec2 kStickerButton(94, 1045);
const eng::Vec2 kCentre(384, 512);
// Touch points of the tools as they lie once the panel has slid in to (0, 0). Set aside, the panel
// stands at (250, 0).
const eng::Vec2 kZoomIn(707, 630), kZoomOut(707, 553), kRotateLeft(707, 477), kRotateRight(707, 400),
    kDelete(707, 324);
const eng::Vec2 kThumbnail1(170, 633), kThumbnail5(170, 464);
const eng::Vec2 kClose(705, 766);

// Each test starts on a settled page of the colouring book and works through touches: the sticker
// button opens the picker, a thumbnail puts a sticker in the centre, and a touch on the sticker
// selects it for the tools. The picker, its items and the tool panel all move on timers, so the
// helpers wait for them; tests about the moments in between step the time themselves.
class StickerPanelTest : public PaintTest {
protected:
    void SetUp() override
    {
        PaintTest::SetUp();
        book = openSettled();
    }

    StickerPanel& stickers() { return book->stickers(); }
    void tap(eng::Vec2 p) { tapAt(book, p); }

    // Presses the sticker button and waits until the picker is open and its items have scaled in.
    void openPicker()
    {
        tap(kStickerButton);
        // First the 0.3 s until the picker opens, then 0.4 s for its items, which ignore presses
        // while they scale in.
        h().stepSeconds(0.3 + 0.4);
    }
    // Opens the picker and takes a thumbnail; the tool panel is in when this returns.
    void place(eng::Vec2 thumbnail = kThumbnail1)
    {
        openPicker();
        tap(thumbnail);
        // Covers the tool panel's slide-in. The sticker is in place but not selected; a test that
        // wants the tools to act on it has to tap it first.
        h().stepSeconds(0.5);
    }
    void drag(eng::Vec2 from, eng::Vec2 to)
    {
        // The press picks the sticker up and a single move carries it, so its centre ends at the
        // target as long as x is not beyond 580.
        pressAt(book, from);
        moveTo(book, to);
        releaseAt(book, to);
    }
    bool pickerShown()
    {
        // The two flags differ only if the menus disagree: with two of four shown, all is false
        // and any is true, which fails the check. A menu that is visible but disabled counts as
        // closed.
        bool all = true, any = false;
        for (eng::Menu* menu : {stickers().blockerMenu, stickers().popupMenu, stickers().closeMenu, stickers().thumbnailMenu}) {
            const bool on = menu->isVisible() && menu->isEnabled();
            all = all && on;
            any = any || on;
        }
        EXPECT_EQ(all, any) << "the four menus go together";
        return all;
    }

    PaintView* book = nullptr;
};

TEST_F(StickerPanelTest, PlaceSelectZoomRotateDeleteAndLeave)
{
    EXPECT_FALSE(pickerShown());
    tap(kStickerButton);
    EXPECT_EQ(playedCount("Other button.mp3"), 1);
    h().stepSeconds(0.25);
    EXPECT_FALSE(pickerShown()) << "0.3 s after the press";
    h().stepSeconds(0.1);
    EXPECT_TRUE(pickerShown());
    EXPECT_EQ(stickers().pickerOpen, 1);
    // Lets the items finish scaling in, or the thumbnail would ignore the next tap.
    h().stepSeconds(0.4);

    h().clearRecords();
    tap(kThumbnail1);
    eng::Node* sticker = book->getChildByTag(5000);
    ASSERT_NE(sticker, nullptr);
    EXPECT_TRUE(h().logContains("check_sticker_touch===1"));
    EXPECT_EQ(playedCount("Sticker Put Sparkle.mp3"), 1);
    EXPECT_EQ(sticker->getPosition(), kCentre);
    EXPECT_FLOAT_EQ(sticker->getScale(), 0.7f);
    EXPECT_EQ(sticker->getLocalZOrder(), 2);
    EXPECT_EQ(stickers().nextStickerTag, 5001);
    EXPECT_EQ(stickers().selectedStickerTag, 0) << "placing does not select";
    EXPECT_FALSE(pickerShown());
    EXPECT_EQ(stickers().pickerOpen, 1) << "the flag stays after a choice";
    h().stepSeconds(0.5);
    EXPECT_EQ(stickers().toolPanel->getPosition(), eng::Vec2(0, 0)) << "the tools slid in";

    h().clearRecords();
    tap(kCentre);
    EXPECT_EQ(stickers().selectedStickerTag, 5000);
    EXPECT_EQ(played(), std::vector<std::string>{"Other button.mp3"}) << "a sticker touch does not fill";

    struct Step {
        eng::Vec2 tool;
        const char* log;
        const char* sound;
        float scale, rotation;
    };
    // The steps add up on one sticker: the scale goes 0.7, 0.75, 0.7 and the rotation 0, -2, 0, so
    // each tool is seen to undo its opposite.
    const Step kSteps[] = {
        {kZoomIn, "Sticker Zoom", "Other button.mp3", 0.75f, 0},
        {kZoomOut, "Sticker Small", "Other button.mp3", 0.7f, 0},
        {kRotateLeft, "Sticker Clockwise", "Other button.mp3", 0.7f, -2},
        {kRotateRight, "Sticker AntiClockwise", "Other button.mp3", 0.7f, 0},
    };
    for (const Step& s : kSteps) {
        SCOPED_TRACE(s.log);
        h().clearRecords();
        tap(s.tool);
        EXPECT_EQ(h().logCount(s.log), 1);
        EXPECT_EQ(played(), std::vector<std::string>{s.sound});
        EXPECT_NEAR(sticker->getScale(), s.scale, 1e-6);
        EXPECT_FLOAT_EQ(sticker->getRotation(), s.rotation);
    }
    h().clearRecords();
    tap(kDelete);
    EXPECT_EQ(h().logCount("Sticker Delete"), 1);
    EXPECT_EQ(played(), std::vector<std::string>{"delete tap.mp3"});
    // Deleting only moves the sticker far off the page and drops the selection. Its tag stays
    // taken, and pointers to it stay valid.
    EXPECT_EQ(book->getChildByTag(5000), sticker) << "a deleted sticker stays a child";
    EXPECT_EQ(sticker->getPosition(), eng::Vec2(15000, 1221));
    EXPECT_EQ(stickers().selectedStickerTag, 0);

    // Two presses are needed because choosing a thumbnail hid the menus but left pickerOpen at 1.
    // The first press only resets that and sets the tools aside; the second leaves the page.
    h().back();
    EXPECT_EQ(scene(), "PaintView") << "the first back key closes the picker that was left open";
    EXPECT_EQ(stickers().pickerOpen, 0);
    EXPECT_EQ(stickers().toolPanel->getPosition(), eng::Vec2(250, 0));
    h().back();
    EXPECT_EQ(scene(), "CareView");
}

TEST_F(StickerPanelTest, ZoomStepsAddUpInDoubleAndAreKeptAsFloat)
{
    place();
    tap(kCentre);
    eng::Node* sticker = book->getChildByTag(5000);
    // By plain arithmetic 26 taps reach 0.7 + 26 x 0.05 = 2.0. The 27th still counts and ends at
    // about 2.049999 instead of 2.05; the 28th changes nothing and writes no log line.
    for (int i = 0; i < 27; ++i)
        tap(kZoomIn);
    EXPECT_NEAR(sticker->getScale(), 2.049999, 1e-6);
    EXPECT_EQ(h().logCount("Sticker Zoom"), 27);
    tap(kZoomIn);
    EXPECT_NEAR(sticker->getScale(), 2.049999, 1e-6) << "it stops once at 2";
    EXPECT_EQ(h().logCount("Sticker Zoom"), 27);

    // Set directly, so that the way down starts from the exact first scale and not from the
    // rounding gathered on the way up.
    sticker->setScale(0.7f);
    for (int i = 0; i < 13; ++i)
        tap(kZoomOut);
    // Thirteen steps give 0.7 - 0.65 = 0.05 on paper but slightly less as stored. Another full
    // step would fall just below zero; the 14th tap gives 0.01 instead and is still logged.
    EXPECT_NEAR(sticker->getScale(), 0.0499999, 1e-7);
    EXPECT_LT(sticker->getScale(), 0.05f);
    tap(kZoomOut);
    EXPECT_FLOAT_EQ(sticker->getScale(), 0.01f);
    EXPECT_EQ(h().logCount("Sticker Small"), 14);
}

TEST_F(StickerPanelTest, NewestStickerWinsAndToolsWinOverStickersAndStickersOverColours)
{
    place();
    // Both stickers now lie on the same point, the centre, so only their age can decide between
    // them.
    place(kThumbnail5);
    tap(kCentre);
    EXPECT_EQ(stickers().selectedStickerTag, 5001) << "of two stickers the newest is taken";

    // The newest is dragged right and grown until it lies under the tools; the older one is selected.
    drag(kCentre, eng::Vec2(580, 477));
    eng::Node* newest = book->getChildByTag(5001);
    EXPECT_EQ(newest->getPosition(), eng::Vec2(580, 477));
    newest->setScale(2);
    // The tool test means something only if the newer sticker really lies under the tool, so this
    // premise stops the test when it fails.
    ASSERT_TRUE(newest->getBoundingBox().containsPoint(kRotateLeft));
    tap(kCentre);
    // The enlarged sticker must not reach back to the centre, or the tap would select it instead
    // of the older one.
    ASSERT_EQ(stickers().selectedStickerTag, 5000);
    tap(kRotateLeft);
    EXPECT_EQ(stickers().selectedStickerTag, 5000) << "the tool took the touch";
    // The older, selected sticker turns, although the newer one is the one lying under the finger.
    EXPECT_FLOAT_EQ(book->getChildByTag(5000)->getRotation(), -2);

    // A sticker over a colour button takes the touch from it.
    drag(kCentre, eng::Vec2(55, 690));
    tap(eng::Vec2(55, 690));
    // The fill colour is still the one the page starts with, so neither the drag's release nor the
    // tap reached the button.
    EXPECT_EQ(rgba(book->canvas()->getFillColor()), (Rgba{255, 50, 50, 255})) << "colour 2 not chosen";
    EXPECT_EQ(stickers().selectedStickerTag, 5000);
}

TEST_F(StickerPanelTest, ToolsNeedASelectedStickerElseTheTouchGoesOn)
{
    place();
    h().clearRecords();
    // Nothing is selected after placing, so the zoom tool lets the touch through, and it goes on
    // past the stickers to the fill.
    tap(kZoomIn);
    EXPECT_EQ(h().logCount("Sticker Zoom"), 0);
    EXPECT_FLOAT_EQ(book->getChildByTag(5000)->getScale(), 0.7f);
    EXPECT_EQ(playedCount("Color Paint.mp3"), 1) << "the touch reached the fill step";
    EXPECT_EQ(stickers().toolPanel->getPosition(), eng::Vec2(250, 0)) << "a touch that missed the stickers parks it";

    tap(kCentre);
    tap(kDelete);
    h().clearRecords();
    tap(kZoomIn);
    EXPECT_EQ(h().logCount("Sticker Zoom"), 0) << "nothing is selected after a delete";
}

TEST_F(StickerPanelTest, DraggingFollowsTheFingerUpToX580)
{
    place();
    eng::Node* sticker = book->getChildByTag(5000);
    pressAt(book, kCentre);
    moveTo(book, eng::Vec2(300, 400));
    EXPECT_EQ(sticker->getPosition(), eng::Vec2(300, 400));
    // A held sticker is raised from order 2 to 3, above the others, and goes back when the finger
    // lifts.
    EXPECT_EQ(sticker->getLocalZOrder(), 3);
    // The move is dropped whole and not cut off at the limit: the sticker stays at x 300 and does
    // not go to 580.
    moveTo(book, eng::Vec2(600, 400));
    EXPECT_EQ(sticker->getPosition(), eng::Vec2(300, 400)) << "beyond x 580 it stays";
    releaseAt(book, eng::Vec2(600, 400));
    EXPECT_EQ(sticker->getLocalZOrder(), 2);

    h().clearRecords();
    drag(eng::Vec2(150, 600), eng::Vec2(200, 650));
    EXPECT_EQ(sticker->getPosition(), eng::Vec2(300, 400)) << "a drag that began off the sticker";
    EXPECT_TRUE(h().logContains("check_sticker_touch===0"));
}

TEST_F(StickerPanelTest, PickerItemsIgnorePressesWhileScalingInAndCloseAfterAPause)
{
    tap(kStickerButton);
    // The picker opened at 0.3 s, so its items are only 0.05 s into their scaling.
    h().stepSeconds(0.35);
    ASSERT_TRUE(pickerShown());
    tap(kThumbnail1);
    EXPECT_EQ(book->getChildByTag(5000), nullptr) << "the thumbnail is still scaling in";
    tap(kClose);
    EXPECT_TRUE(pickerShown()) << "the close item is still scaling in";
    h().stepSeconds(0.4);

    h().clearRecords();
    tap(kClose);
    EXPECT_EQ(played(), std::vector<std::string>{"Other button.mp3"});
    // Closing waits 0.3 s like opening: still shown at 0.25 s, gone at 0.35 s.
    h().stepSeconds(0.25);
    EXPECT_TRUE(pickerShown());
    h().stepSeconds(0.1);
    EXPECT_FALSE(pickerShown());
    // Unlike choosing a thumbnail, the close item resets the flag, so a single back key leaves the
    // page.
    EXPECT_EQ(stickers().pickerOpen, 0);
    h().back();
    EXPECT_EQ(scene(), "CareView");
}

TEST_F(StickerPanelTest, TheOpenPickerTakesEveryTouchOfThePage)
{
    openPicker();
    h().clearRecords();
    // A point of the page where a tap would otherwise make a sound; silence shows that it never
    // got there.
    tap(eng::Vec2(384, 200));
    EXPECT_TRUE(played().empty()) << "the blocker has no action and keeps the touch from the page";
}

TEST_F(StickerPanelTest, TheStickerButtonSetsTheToolsAsideWithoutStoppingASlideIn)
{
    place();
    ASSERT_EQ(stickers().toolPanel->getPosition(), eng::Vec2(0, 0));
    tap(kStickerButton);
    EXPECT_EQ(stickers().toolPanel->getPosition(), eng::Vec2(250, 0)) << "set aside at once";
    h().stepSeconds(0.7);

    tap(kThumbnail5);
    // Stops part of the way through the slide from 250 to 0, so that the sticker button is pressed
    // while the panel is still moving.
    h().stepSeconds(0.2);
    const float midway = stickers().toolPanel->getPositionX();
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 250);
    tap(kStickerButton);
    // With the 0.2 s before, this makes the 0.5 s that a slide-in is given, and it is also the 0.3
    // s the picker needs to open.
    h().stepSeconds(0.3);
    EXPECT_EQ(stickers().toolPanel->getPosition(), eng::Vec2(0, 0)) << "the slide-in carries on to the end";
    EXPECT_TRUE(pickerShown());
}

TEST_F(StickerPanelTest, APageChangeHidesStickersButKeepsTheSelection)
{
    place();
    tap(kCentre);
    tap(book->nextArrow->getPosition());
    eng::Node* sticker = book->getChildByTag(5000);
    EXPECT_FALSE(sticker->isVisible());
    EXPECT_EQ(sticker->getPosition(), eng::Vec2(654564, 564564));
    EXPECT_EQ(stickers().selectedStickerTag, 5000);
    h().stepSeconds(0.3);
    // The sticker no longer lies here, so the tap misses it, yet a miss does not clear the
    // selection.
    tap(kCentre);
    EXPECT_EQ(stickers().selectedStickerTag, 5000);
    // Called directly because the missed tap has set the panel aside and no visible sticker is
    // left to bring it back.
    stickers().showPanel();
    tap(kZoomIn);
    EXPECT_NEAR(sticker->getScale(), 0.75, 1e-6) << "the tools still act on the hidden sticker";
    // Tag 5000 still belongs to the hidden sticker, so the next one must be 5001 for lookups by
    // tag to stay unambiguous.
    place(kThumbnail5);
    EXPECT_NE(book->getChildByTag(5001), nullptr) << "a new sticker takes a new tag";
}

} // namespace

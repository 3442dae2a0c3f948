// The colouring book: its entry (buttons busy while they slide and spin in), the order in which a touch is
// tested, the fill band, the page arrows, colours, eraser, the fill sounds and leaving.
#include "PaintFixture.h"

#include "platform/engine/Director.h"

#include <cmath>

namespace {

using namespace paint_test;

// The fill colour of a new canvas. A page change brings it back, whatever button is marked.
constexpr Rgba kStartColor{255, 50, 50, 255};
// The canvas stands at (3, 112) and measures 760 x 770, so its centre is (3 + 380, 112 + 385).
const eng::Vec2 kPageCentre(383, 497);
const eng::Vec2 kEraser(219, 1045);
const eng::Vec2 kStickerButton(94, 1045);

// Resting place of colour button i, from 1 to 12, in two columns of six: 1 is at (55, 810), 6 at
// (55, 210), 7 at (720, 810) and 12 at (720, 210).
eng::Vec2 colorButton(int i)
{
    return i <= 6 ? eng::Vec2(55, 810 - 120.0f * float(i - 1)) : eng::Vec2(720, 810 - 120.0f * float(i - 7));
}

// Frames at 60 a second. Rounding matters because a test presses one frame before a limit: a
// product just under 51 must give 51, not 50.
int framesOf(double seconds)
{
    return int(std::lround(seconds * 60));
}

// Tests here tap the open book in layer coordinates, then check the canvas state, the buttons'
// running actions and the list of sounds. The sounds tell how far a touch got: a button's sound
// alone means it ended there, while a fill plays a tap sound and then the sound of its mode.
class PaintViewTest : public PaintTest {
protected:
    // Pops a book that is open and opens a new one.
    PaintView* reopen()
    {
        if (current<PaintView>()) {
            eng::Director::getInstance()->popScene();
            h().step();
        }
        return open<PaintView>();
    }
};

TEST_F(PaintViewTest, OpensOnPageOneScaledForTheTallScreen)
{
    PaintView* book = open<PaintView>();
    EXPECT_EQ(book->page(), 1);
    EXPECT_EQ(playedCount("Tool Entry.mp3"), 1);
    EXPECT_EQ(book->canvas()->getPageWidth(), 760);
    EXPECT_EQ(book->canvas()->getPageHeight(), 770);
    EXPECT_LT(book->canvas()->getOrderOfArrival(), book->pageBorder->getOrderOfArrival())
        << "the first canvas lies under the page border";
    // Where a finger finds the buttons on the screen: the layer is 0.8 high about y 512 and the top row is
    // raised by 110.
    struct Case {
        const char* what;
        eng::Sprite* node;
        eng::Vec2 onScreen;
    };
    // A height y in the layer shows at 512 + 0.8 × (y - 512): the eraser's 1045 gives 938.4 and
    // the next arrow's 100 gives 182.4.
    const Case kCases[] = {
        {"close", book->closeButton, {684, 956}},
        {"sticker button", book->stickerButton, {94, 938.4f}},
        {"eraser", book->eraserButton, {219, 938.4f}},
        {"next page", book->nextArrow, {499, 182.4f}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const eng::Vec2 at = book->convertToWorldSpace(c.node->getPosition());
        EXPECT_NEAR(at.x, c.onScreen.x, 1e-3);
        EXPECT_NEAR(at.y, c.onScreen.y, 1e-3);
    }
}

TEST_F(PaintViewTest, ButtonsIgnoreTouchesUntilTheyHaveSlidOrSpunIn)
{
    // What a press did: colour n chosen (n > 0), the eraser chosen (0), the sticker button pulsing (-1).
    struct Case {
        const char* what;
        eng::Vec2 at;
        double idleAfter; // seconds after the book opens
        int button;
    };
    // Tells whether the press took effect. For the sticker button any running action counts, so
    // its entry must be over when this is asked, even after the early press.
    auto reacted = [](PaintView* book, int button) {
        if (button > 0)
            return rgba(book->canvas()->getFillColor()) == rgba(PaintView::buttonColor(button));
        if (button == 0)
            return book->canvas()->eraseMode;
        return book->stickerButton->getNumberOfRunningActions() > 0;
    };
    // The colour buttons become idle 0.1 s apart, button n at 0.15 + 0.1 × n: 1 at 0.25 s, 7 at
    // 0.85 s and 12 at 1.35 s.
    const Case kCases[] = {
        {"colour 1, first of the left column", colorButton(1), 0.25, 1},
        {"colour 6, last of the left column", colorButton(6), 0.75, 6},
        {"colour 7, first of the right column", colorButton(7), 0.85, 7},
        {"colour 12, last of the right column", colorButton(12), 1.35, 12},
        {"eraser", kEraser, 0.9, 0},
        {"sticker button", kStickerButton, 1.1, -1},
    };
    for (const Case& c : kCases) {
        for (bool late : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (late ? ", just idle" : ", a frame before"));
            // A new book for each press, since an entry already finished or a colour already
            // chosen would falsify the next result.
            PaintView* book = reopen();
            // The book's actions first step in the frame after the push; a press is dispatched before the
            // actions of its frame.
            h().step(framesOf(c.idleAfter) - (late ? 0 : 1));
            tapAt(book, c.at);
            EXPECT_EQ(reacted(book, c.button), late);
        }
    }
}

TEST_F(PaintViewTest, AColourChosenDuringTheEntrySlideLetsTheOtherButtonsArrive)
{
    PaintView* book = reopen();
    // Button 1 is idle at 0.25 s but button 2 needs until 0.35 s, so others are still on their way
    // when the choice is made. Marking the chosen button must not stop their slides.
    h().step(framesOf(0.25));
    tapAt(book, colorButton(1));
    ASSERT_EQ(rgba(book->canvas()->getFillColor()), rgba(PaintView::buttonColor(1)));
    h().stepSeconds(1.2);
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(book->colorButtons[std::size_t(i - 1)]->getPosition(), colorButton(i)) << i;
    // Once arrived, the others can be chosen.
    tapAt(book, colorButton(12));
    EXPECT_EQ(rgba(book->canvas()->getFillColor()), rgba(PaintView::buttonColor(12)));
}

TEST_F(PaintViewTest, ColourButtonsAndTheEraserSetTheCanvas)
{
    PaintView* book = openSettled();
    EXPECT_EQ(rgba(book->canvas()->getFillColor()), kStartColor) << "no colour is chosen at start";
    for (int i = 1; i <= 12; ++i) {
        SCOPED_TRACE(i);
        tapAt(book, kEraser);
        h().stepSeconds(0.35);
        ASSERT_TRUE(book->canvas()->eraseMode);
        h().clearRecords();
        tapAt(book, colorButton(i));
        EXPECT_FALSE(book->canvas()->eraseMode);
        EXPECT_EQ(rgba(book->canvas()->getFillColor()), rgba(PaintView::buttonColor(i)));
        // The buttons lie inside the fill band, so a touch that went on past the button would add
        // the fill sounds here.
        EXPECT_EQ(played(), std::vector<std::string>{"Other button.mp3"});
        for (int j = 1; j <= 12; ++j)
            EXPECT_EQ(book->colorButtons[std::size_t(j - 1)]->getNumberOfRunningActions() > 0, j == i)
                << "only the chosen button pulses: " << j;
    }
    // The loop takes its expected values from buttonColor itself; these two literals pin real
    // colours, for button 2 and for button 12, chosen last.
    EXPECT_EQ(rgba(PaintView::buttonColor(2)), (Rgba{88, 230, 255, 255}));
    EXPECT_EQ(rgba(book->canvas()->getFillColor()), (Rgba{180, 100, 35, 255}));
}

TEST_F(PaintViewTest, TheChosenButtonFallsThroughToTheFill)
{
    PaintView* book = openSettled();
    tapAt(book, colorButton(3));
    h().clearRecords();
    tapAt(book, colorButton(3));
    EXPECT_EQ(played(), (std::vector<std::string>{"colour fill  tap.mp3", "Color Paint.mp3"}))
        << "not a colour choice: the fill step at that point";
}

TEST_F(PaintViewTest, FillsPlayTheirModesSoundAfterStoppingTheCanvasSound)
{
    PaintView* book = openSettled();
    tapAt(book, colorButton(2));
    h().clearRecords();
    tapAt(book, kPageCentre);
    const int x = int(kPageCentre.x - 3), y = int(kPageCentre.y - 112);
    EXPECT_EQ(rgba(book->canvas()->workingColorAt(x, y)), (Rgba{88, 230, 255, 255}));
    EXPECT_EQ(played(), (std::vector<std::string>{"colour fill  tap.mp3", "Color Paint.mp3"}));
    // Two effects were played but one still sounds: the canvas's tap sound was stopped before the
    // mode's sound began.
    EXPECT_EQ(h().effectsSounding(), std::vector<std::string>{"Color Paint.mp3"});

    tapAt(book, kEraser);
    h().stepSeconds(0.35);
    h().clearRecords();
    tapAt(book, kPageCentre);
    EXPECT_EQ(rgba(book->canvas()->workingColorAt(x, y)), kShownPaper);
    EXPECT_EQ(played(), (std::vector<std::string>{"colour fill  tap.mp3", "eraser.mp3"}));
}

TEST_F(PaintViewTest, OnlyTouchesStrictlyInsideTheBandFill)
{
    PaintView* book = openSettled();
    struct Case {
        float y;
        bool fills;
    };
    // The limits 141 and 893 are themselves outside. The band reaches above the page, which ends
    // at 112 + 770 = 882, so the touch at 892.5 plays the fill sound without meeting the canvas.
    for (const Case& c : {Case{141, false}, Case{141.5f, true}, Case{892.5f, true}, Case{893, false}, Case{960, false}}) {
        SCOPED_TRACE(c.y);
        h().clearRecords();
        tapAt(book, eng::Vec2(384, c.y));
        EXPECT_EQ(playedCount("Color Paint.mp3"), c.fills ? 1 : 0);
        if (!c.fills) {
            EXPECT_TRUE(played().empty());
        }
    }
}

TEST_F(PaintViewTest, ArrowsWrapThroughFifteenPagesWithOneCanvasAlive)
{
    PaintView* book = openSettled();
    struct Step {
        eng::Sprite* PaintView::*arrow;
        int page;
    };
    const Step kSteps[] = {{&PaintView::previousArrow, 15}, {&PaintView::nextArrow, 1}, {&PaintView::nextArrow, 2}};
    for (const Step& s : kSteps) {
        SCOPED_TRACE(s.page);
        // Holds a reference of its own, so the old canvas outlives the page change and a count of
        // 1 means that the book has let go of it.
        eng::RefPtr<SpriteFloodFill> old(book->canvas());
        h().clearRecords();
        tapAt(book, (book->*s.arrow)->getPosition());
        EXPECT_EQ(book->page(), s.page);
        EXPECT_EQ(played(), std::vector<std::string>{"Other button.mp3"}) << "the arrow is below the band: no fill";
        EXPECT_EQ(old->getReferenceCount(), 1u) << "the old canvas is gone from the book";
        EXPECT_EQ(h().findAll<SpriteFloodFill>().size(), 1u);
        EXPECT_EQ(book->canvas()->getPosition(), eng::Vec2(3, 112));
        EXPECT_EQ(book->canvas()->getPageWidth(), 760);
        EXPECT_EQ(book->canvas()->getLocalZOrder(), 0);
        EXPECT_GT(book->canvas()->getOrderOfArrival(), book->pageBorder->getOrderOfArrival())
            << "a later canvas lies over the page border";
        tapAt(book, (book->*s.arrow)->getPosition());
        EXPECT_EQ(book->page(), s.page) << "busy with its press pulse";
        // Lets the press pulse end, or a next tap on the same arrow would be ignored.
        h().stepSeconds(0.3);
    }
}

TEST_F(PaintViewTest, ATouchOnAnArrowAboveTheBandEdgeAlsoFillsTheNewPage)
{
    PaintView* book = openSettled();
    const eng::Rect box = book->nextArrow->getBoundingBox();
    // The arrow has to reach over the band's lower edge, or the touch at 141.5 would miss it.
    ASSERT_GT(box.getMaxY(), 141.5f);
    tapAt(book, eng::Vec2(box.getMidX(), 141.5f));
    EXPECT_EQ(book->page(), 2);
    // An arrow does not end the touch as a colour choice does: the fill step still runs, on the
    // new page.
    EXPECT_EQ(playedCount("Color Paint.mp3"), 1);
}

TEST_F(PaintViewTest, APageChangeKeepsTheMarkButTheNewCanvasStartsAfresh)
{
    PaintView* book = openSettled();
    tapAt(book, colorButton(4));
    tapAt(book, kEraser);
    h().stepSeconds(0.35);
    tapAt(book, book->nextArrow->getPosition());
    // Index 3 is button 4. Its mark belongs to the book and stays, although the canvas is back to
    // its start colour.
    EXPECT_GT(book->colorButtons[3]->getNumberOfRunningActions(), 0u) << "colour 4 still pulses";
    EXPECT_EQ(rgba(book->canvas()->getFillColor()), kStartColor);
    EXPECT_FALSE(book->canvas()->eraseMode) << "the eraser belonged to the old canvas";
    h().clearRecords();
    tapAt(book, kPageCentre);
    EXPECT_EQ(playedCount("Color Paint.mp3"), 1);
}

TEST_F(PaintViewTest, CloseButtonAndBackKeyLeave)
{
    {
        SCOPED_TRACE("close button");
        PaintView* book = open<PaintView>();
        const int stops = h().stopAllEffectsCount();
        // The close button has no entry to wait for: it answers one frame after the push.
        tapAt(book, book->closeButton->getPosition());
        EXPECT_EQ(scene(), "CareView");
        EXPECT_EQ(playedCount("Other button.mp3"), 1);
        // The tap sound is heard: only the back key silences the effects.
        EXPECT_EQ(h().stopAllEffectsCount(), stops);
    }
    {
        SCOPED_TRACE("back key, bound 1 s after opening");
        open<PaintView>();
        h().stepSeconds(0.9);
        h().back();
        EXPECT_EQ(scene(), "PaintView");
        h().stepSeconds(0.2);
        const int stops = h().stopAllEffectsCount();
        h().back();
        EXPECT_EQ(scene(), "CareView");
        EXPECT_EQ(h().stopAllEffectsCount(), stops + 1);
    }
}

} // namespace

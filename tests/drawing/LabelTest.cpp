// Labels: every font name maps to one font, measuring without drawing, wrapping, boxes and alignment,
// colour, and the drawn text.
#include "DrawingFixture.h"

#include "platform/engine/Label.h"
#include "platform/engine/LayerColor.h"

namespace {

using namespace drawingtest;
using namespace eng;

// Creates labels and reads their size, lines and text back without drawing, then draws a few to
// check colour and layout. Expected sizes come from other labels or from the line height rather
// than from fixed glyph widths, so the checks rest on relations, such as height being line height
// times line count. That every font name gives the same measurements is tested first, and later
// tests lean on it by passing "x" as the font. Only the colour and golden tests go through draw().
class LabelTest : public DrawingTest {};

TEST_F(LabelTest, EveryGameFontNameMeasuresLikeTheDefaultFont)
{
    const Label* reference = Label::createWithSystemFont("Loading...", "DejaVu Sans Bold", 30);
    ASSERT_NE(reference, nullptr);
    EXPECT_GT(reference->getContentSize().width, 60);
    EXPECT_GT(reference->getContentSize().height, 25);
    // The sizes are compared exactly: each name has to end at the same font, and a different
    // spelling of the case must not matter.
    for (const char* font : {"Arial Rounded MT Bold", "Arial Rounded Mt Bold", "Debussy", "Helvetica", ""}) {
        SCOPED_TRACE(font);
        Label* label = Label::createWithSystemFont("Loading...", font, 30);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getContentSize(), reference->getContentSize());
    }
    // A font file that cannot be found still has to give a usable label, not null.
    Label* ttf = Label::createWithTTF("Loading...", "fonts/missing.ttf", 30);
    ASSERT_NE(ttf, nullptr);
    EXPECT_EQ(ttf->getContentSize(), reference->getContentSize()) << "a missing font file falls back too";
}

TEST_F(LabelTest, ContentSizeIsTheBoxWhenSetElseTheText)
{
    struct Case {
        const char* what;
        std::string text;
        Size dimensions;
        float wantWidth;  // 0: the text's own width (checked > 0)
        float wantHeight; // 0: a whole number of lines (checked by line count)
        // 0 leaves the count unchecked, as for the wrapped text, whose number of lines depends on
        // the glyph widths.
        std::size_t lines;
    } const cases[] = {
        {"one line, no box", "100%", Size(0, 0), 0, 0, 1},
        {"a full box wins", "100%", Size(650, 300), 650, 300, 1},
        {"width only: height from the lines", "one two three four five six seven eight nine ten", Size(120, 0), 120, 0, 0},
        {"newline breaks", "first\nsecond", Size(0, 0), 0, 0, 2},
        {"empty text has no size", "", Size(0, 0), 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Label* label = Label::createWithSystemFont(c.text, "Arial Rounded MT Bold", 20, c.dimensions);
        ASSERT_NE(label, nullptr);
        const Size size = label->getContentSize();
        if (c.wantWidth > 0) {
            // A width given in the box is taken exactly, even when the text is narrower.
            EXPECT_EQ(size.width, c.wantWidth);
        } else if (!c.text.empty()) {
            EXPECT_GT(size.width, 0);
        }
        if (c.wantHeight > 0) {
            EXPECT_EQ(size.height, c.wantHeight);
        } else {
            // Holds for wrapped text, for newlines and for empty text alike; in the empty case the
            // product must come to 0.
            EXPECT_EQ(size.height, label->getLineHeight() * float(label->getLines().size()));
        }
        if (c.lines > 0) {
            EXPECT_EQ(label->getLines().size(), c.lines);
        }
        if (c.text.empty()) {
            EXPECT_EQ(size, Size::ZERO);
        }
    }
}

TEST_F(LabelTest, WrappedLinesFitTheBoxAndKeepEveryWord)
{
    const std::string text = "The pet is hungry and wants a snack from the kitchen right now, please";
    Label* label = Label::createWithSystemFont(text, "Arial Rounded MT Bold", 25, Size(200, 0));
    ASSERT_NE(label, nullptr);
    // More than two lines prove that wrapping took place at least twice, so the loop below has
    // real breaks to look at.
    ASSERT_GT(label->getLines().size(), 2u);
    std::string joined;
    for (const std::string& line : label->getLines()) {
        // Measured again without a box, so the width is that of the line itself and not the 200
        // asked for.
        Label* alone = Label::createWithSystemFont(line, "x", 25);
        EXPECT_LE(alone->getContentSize().width, 200) << line;
        joined += (joined.empty() ? "" : " ") + line;
    }
    // Joining with one space must restore the text, so a break uses up exactly the space it falls
    // on: no word is lost and no line keeps a blank at its end.
    EXPECT_EQ(joined, text);

    Label* word = Label::createWithSystemFont("Supercalifragilistic", "x", 25, Size(60, 0));
    EXPECT_GT(word->getLines().size(), 1u) << "a word wider than the box breaks between characters";
}

TEST_F(LabelTest, SettersRemeasure)
{
    Label* label = Label::createWithSystemFont("7", "Arial Rounded Mt Bold", 23);
    const Size one = label->getContentSize();
    label->setString("12");
    EXPECT_EQ(label->getString(), "12");
    EXPECT_GT(label->getContentSize().width, one.width);
    label->setSystemFontSize(46);
    // 46 is twice 23, so the height should about double; the factor 1.5 leaves room for rounded
    // font metrics.
    EXPECT_GT(label->getContentSize().height, one.height * 1.5f);
    label->setDimensions(300, 40);
    // Once a box is set, it replaces the measured size in both directions.
    EXPECT_EQ(label->getContentSize(), Size(300, 40));
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_TRUE(label->isCascadeOpacityEnabled());
    // The length counts characters, not bytes: é takes two bytes in UTF-8, so the string has 6
    // bytes but 5 characters.
    EXPECT_EQ(Label::createWithSystemFont("héllo", "x", 12)->getStringLength(), 5);
}

// The two colours multiply channel by channel: red (255, 0, 0) times green (0, 255, 0) leaves 0
// everywhere. Opacity 128 over black then scales white to 128.
TEST_F(LabelTest, TextColourAndNodeColourMultiply)
{
    struct Case {
        const char* what;
        Color4B textColor;
        Color3B nodeColor;
        uint8_t opacity;
        Rgba want; // the darkest-coverage pixel's colour over black, alpha ignored
    } const cases[] = {
        {"default white", Color4B::WHITE, Color3B::WHITE, 255, {255, 255, 255, 255}},
        {"node colour red", Color4B::WHITE, Color3B::RED, 255, {255, 0, 0, 255}},
        {"text colour green", Color4B::GREEN, Color3B::WHITE, 255, {0, 255, 0, 255}},
        {"red text, green node: black", Color4B::RED, Color3B::GREEN, 255, {0, 0, 0, 255}},
        {"half opacity", Color4B::WHITE, Color3B::WHITE, 128, {128, 128, 128, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* root = Node::create();
        // Upright strokes at a large size give pixels that lie wholly inside a glyph, away from
        // the softened edges.
        Label* label = Label::createWithSystemFont("IIIII", "x", 40);
        label->setTextColor(c.textColor);
        label->setColor(c.nodeColor);
        label->setOpacity(c.opacity);
        label->setPosition(Vec2(64, 32));
        root->addChild(label);
        RefPtr<Image> image = draw(root, 128, 64);
        // The brightest pixel is one of full coverage.
        Rgba best = pixel(*image, 0, 0);
        // Searching the whole image avoids relying on where the glyphs fall. Brightness is the sum
        // of the three colour channels; alpha takes no part.
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 128; ++x) {
                const Rgba p = pixel(*image, x, y);
                if (p.r + p.g + p.b > best.r + best.g + best.b)
                    best = p;
            }
        EXPECT_TRUE(near(best, c.want, 4));
    }
}

TEST_F(LabelTest, BoxedCentredTextMatchesGolden)
{
    LayerColor* paper = LayerColor::create(Color4B(255, 255, 255, 255), 200, 100);
    Label* percent = Label::createWithSystemFont("100%", "Arial Rounded MT Bold", 15);
    // Black by way of the node colour, while the hint below gets its red from the text colour, so
    // the golden image covers both routes.
    percent->setColor(Color3B::BLACK);
    percent->setPosition(Vec2(30, 85));
    paper->addChild(percent);
    Label* hint = Label::createWithSystemFont("Tap the pet to make it laugh", "Arial Rounded MT Bold", 18,
                                              Size(180, 60), TextHAlignment::CENTER, TextVAlignment::CENTER);
    hint->setTextColor(Color4B(200, 30, 30, 255));
    // With the anchor at its centre, the 180×60 box spans x 10 to 190 and y 10 to 70, inside the
    // 200×100 paper.
    hint->setPosition(Vec2(100, 40));
    paper->addChild(hint);
    RefPtr<Image> image = draw(paper, 200, 100);
    EXPECT_TRUE(matchesGolden(*image, "label"));
}

} // namespace

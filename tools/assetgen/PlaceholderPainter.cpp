// The placeholder styles of images.tsv. Sections: looks and labels; shapes with labels (bg, button, round, ring,
// panel, overlay, frame); pictures with a purpose (lineart and page for the colouring book, table, eyeball, foam,
// bubble); particle textures (spark, star, snowflake, note, drop, letter, streak); special frames (shape, pillar,
// ghost, paintcolor, shine); round buttons with a mark (symbol); and the dispatch by style name at the end.
#include "tools/assetgen/PlaceholderPainter.h"

#include "tools/assetgen/NameColor.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <utility>

namespace assetgen {

namespace {

// The colours and outline width that lookOf derives from a spec, shared by most of the shape
// styles.
struct Look {
    Rgba fill;
    Rgba outline;
    float outlineWidth;
};

// The file name without its extension: what the label shows.
std::string labelOf(const ImageSpec& spec) {
    // Cuts at the last dot only: "a.b.png" gives "a.b", and a name without a dot is shown whole.
    const size_t dot = spec.name.rfind('.');
    return dot == std::string::npos ? spec.name : spec.name.substr(0, dot);
}

// Starts from a colour derived from the name, which the "color" option replaces. "alpha" is
// applied last, so it also overrides an alpha that came with the colour.
Look lookOf(const ImageSpec& spec) {
    Rgba fill = nameColor(spec.name);
    Rgba::fromHex(spec.option("color"), fill);
    const std::string alpha = spec.option("alpha");
    if (!alpha.empty()) fill.a = static_cast<uint8_t>(std::clamp(std::atoi(alpha.c_str()), 0, 255));
    // Five percent of the shorter side, kept between 1.5 and 6 pixels: 100 × 60 gives 3, 20 × 20
    // is raised from 1 to 1.5, and 300 × 300 is cut from 15 to 6.
    const float width = std::clamp(std::min(spec.width, spec.height) * 0.05f, 1.5f, 6.0f);
    // The outline's alpha is at least 200, so a nearly transparent fill still shows where its edge
    // is.
    return {fill, fill.darker(0.55f).withAlpha(std::max<uint8_t>(fill.a, 200)), width};
}

// Dark text goes on light fills and also on fills with alpha below 120, where the ground behind
// shows through and the fill's own brightness says little.
Rgba labelColour(Rgba fill) { return fill.luminance() > 0.55f || fill.a < 120 ? Rgba{35, 30, 45, 255} : Rgba{255, 255, 255, 255}; }

// Writes the name centred in the box (x, y, w, h) unless the spec says label=no or the picture is too small.
void label(const ImageSpec& spec, TextRenderer& text, Canvas& out, int x, int y, int w, int h, Rgba colour,
           int maxSize = 40) {
    // The limits apply to the box passed in, not to the whole picture, so a style that reserves a
    // small part for its name loses the label sooner.
    if (spec.option("label") == "no" || w < 40 || h < 22) return;
    Canvas words = text.fit(labelOf(spec), w, h, colour, maxSize);
    // A result at most one pixel wide is treated as no text.
    if (words.width() <= 1) return;
    out.draw(words, x + (w - words.width()) / 2, y + (h - words.height()) / 2);
}

// Leaves a twelfth of the width free on each side and an eighth of the height above and below: on
// 120 × 80 the box starts at (10, 10) and measures 100 × 60.
void centreLabel(const ImageSpec& spec, TextRenderer& text, Canvas& out, Rgba fill) {
    const int w = out.width(), h = out.height();
    label(spec, text, out, w / 12, h / 8, w - w / 6, h - h / 4, labelColour(fill));
}

// A colour named in the spec is only slightly lightened at the top and darkened at the bottom,
// while a colour taken from the name is lightened strongly at both ends, which keeps unspecified
// backgrounds pale.
void background(const ImageSpec& spec, TextRenderer& text, Canvas& out) {
    Rgba base = nameColor(spec.name);
    const bool given = Rgba::fromHex(spec.option("color"), base);
    const Rgba top = given ? base.lighter(0.12f) : base.lighter(0.72f);
    const Rgba bottom = given ? base.darker(0.8f) : base.lighter(0.45f);
    out.verticalGradient(top, bottom);
    // A soft floor band and a few pale blobs, so a background reads as a place and sprites stay visible on it.
    const int w = out.width(), h = out.height();
    // The band runs 40 pixels past the left, right and bottom edges, so its rounded corners fall
    // almost wholly outside the picture and it reads as a floor.
    out.roundRect(-40, h * 0.78f, w + 40, h + 40, 60, bottom.darker(0.92f).withAlpha(120), {}, 0);
    const uint32_t seed = nameHash(spec.name);
    for (int i = 0; i < 5; ++i) {
        // Each blob reads the name's hash from a different bit offset, so its place depends on the
        // name and not on chance. The remainder divided by 97 stays below 1, which keeps the
        // centre within the width; the heights step from 0.15 to 0.63 of the picture, above the
        // floor band at 0.78.
        const float cx = static_cast<float>((seed >> (i * 5)) % 97) / 97.0f * w;
        const float cy = h * (0.15f + 0.12f * i);
        out.ellipse(cx, cy, w * 0.12f, w * 0.07f, top.lighter(0.5f).withAlpha(90));
    }
    label(spec, text, out, w / 10, h / 20, w - w / 5, h / 8, Rgba{60, 55, 75, 170}, 44);
}

void button(const ImageSpec& spec, TextRenderer& text, Canvas& out, bool round) {
    const Look look = lookOf(spec);
    const float w = static_cast<float>(out.width()), h = static_cast<float>(out.height());
    if (round)
        out.ellipse(w / 2, h / 2, w / 2 - 1, h / 2 - 1, look.fill, look.outline, look.outlineWidth);
    else
        out.roundRect(1, 1, w - 1, h - 1, std::min(w, h) * 0.22f, look.fill, look.outline, look.outlineWidth);
    // A highlight in the upper part gives the flat shape some volume.
    out.ellipse(w * 0.5f, h * 0.3f, w * 0.3f, h * 0.12f, Rgba{255, 255, 255, 60});
    // The round button's label box is 66% by 60% of the picture and centred, which keeps its
    // corners inside the ellipse: 0.66² + 0.6² is about 0.8, below 1.
    if (round) {
        label(spec, text, out, static_cast<int>(w * 0.17f), static_cast<int>(h * 0.2f), static_cast<int>(w * 0.66f),
              static_cast<int>(h * 0.6f), labelColour(look.fill));
    } else {
        centreLabel(spec, text, out, look.fill);
    }
}

void ring(const ImageSpec& spec, Canvas& out) {
    const Look look = lookOf(spec);
    const float w = static_cast<float>(out.width()), h = static_cast<float>(out.height());
    // atoi gives 0 for text that is not a number. The thin ring in the outline colour uses the
    // same radii and comes second, so it lies over the fill.
    const float border = static_cast<float>(std::atoi(spec.option("border", "8").c_str()));
    out.ring(w / 2, h / 2, w / 2 - 1, h / 2 - 1, border, look.fill);
    out.ring(w / 2, h / 2, w / 2 - 1, h / 2 - 1, 2, look.outline);
}

void panel(const ImageSpec& spec, TextRenderer& text, Canvas& out) {
    Look look = lookOf(spec);
    // Panels are slightly see-through unless the spec sets a colour or an alpha. The outline was
    // already derived by lookOf, so this changes the fill alone.
    if (spec.option("alpha").empty() && spec.option("color").empty()) look.fill.a = 200;
    const float w = static_cast<float>(out.width()), h = static_cast<float>(out.height());
    // Counting 160 as a third side caps the corner radius at 28.8 pixels, so large panels don't
    // become overly round.
    out.roundRect(1, 1, w - 1, h - 1, std::min({w, h, 160.0f}) * 0.18f, look.fill, look.outline, look.outlineWidth);
    // The name goes in a strip at the top, leaving the middle free for content: 44 pixels high on
    // a 200 pixel panel, and 60 instead of 88 on a 400 pixel one.
    const int band = static_cast<int>(std::min(h * 0.22f, 60.0f));
    label(spec, text, out, out.width() / 10, 4, out.width() - out.width() / 5, band, labelColour(look.fill), 32);
}

void overlay(const ImageSpec& spec, TextRenderer& text, Canvas& out) {
    // A "color" option replaces the name's colour together with the alpha of 90. The fill then
    // becomes the ground of a new canvas, so it is stored as it is and not blended onto an older
    // picture.
    Rgba fill = nameColor(spec.name).withAlpha(90);
    Rgba::fromHex(spec.option("color"), fill);
    out = Canvas(out.width(), out.height(), fill);
    label(spec, text, out, out.width() / 8, out.height() / 40, out.width() * 3 / 4, out.height() / 14,
          Rgba{255, 255, 255, 150}, 30);
}

void frame(const ImageSpec& spec, TextRenderer& text, Canvas& out) {
    const Look look = lookOf(spec);
    const float w = static_cast<float>(out.width()), h = static_cast<float>(out.height());
    const float border = static_cast<float>(std::atoi(spec.option("border", "40").c_str()));
    // The band between the picture's edge and a rectangle `border` pixels inside it.
    out.fillShape(0, 0, w, h, [=](float x, float y) {
        // Both values are signed distances, negative inside their rectangle, and the maximum is
        // negative only between the two. With 200 × 200 and border 40, the point (20, 100) gives
        // outer -19 and inner 20, so max(-19, -20) = -19 is painted; the centre gives max(-99, 60)
        // = 60 and stays clear.
        const float outer = std::max(std::fabs(x - w / 2) - (w / 2 - 1), std::fabs(y - h / 2) - (h / 2 - 1));
        const float inner = std::max(std::fabs(x - w / 2) - (w / 2 - border), std::fabs(y - h / 2) - (h / 2 - border));
        return std::max(outer, -inner);
    }, look.fill, look.outline, look.outlineWidth);
    label(spec, text, out, static_cast<int>(border), 0, out.width() - 2 * static_cast<int>(border),
          static_cast<int>(std::max(border, 20.0f)), labelColour(look.fill), 28);
}

// Line art for the colouring book: closed dark outlines on a transparent ground, one composition per page.
void lineArt(const ImageSpec& spec, TextRenderer& text, Canvas& out) {
    const Rgba ink{25, 25, 30, 255};
    const float w = static_cast<float>(out.width()), h = static_cast<float>(out.height());
    const float t = 7;
    const int page = spec.numbers.empty() ? 1 : spec.numbers[0];
    const uint32_t seed = nameHash(spec.name);
    // A large frame shape, then three to five figures inside it.
    out.ring(w / 2, h / 2, w * 0.46f, h * 0.46f, t, ink);
    // Page 4 gets four figures, page 5 five and page 6 three again.
    const int figures = 3 + page % 3;
    for (int i = 0; i < figures; ++i) {
        // Spreads the figures evenly around the middle, then turns the whole arrangement by a part
        // of a circle taken from the name's hash, so pages with the same number of figures can
        // still differ.
        const float angle = (static_cast<float>(i) / figures + (seed % 100) / 100.0f) * 2 * std::numbers::pi_v<float>;
        const float cx = w / 2 + std::cos(angle) * w * 0.22f, cy = h / 2 + std::sin(angle) * h * 0.22f;
        const float r = w * (0.09f + 0.02f * ((seed >> (i * 3)) % 3));
        // Neighbouring figures always differ in kind: page 4 draws a circle, a square, an ellipse
        // and a triangle.
        switch ((page + i) % 4) {
        case 0: out.ring(cx, cy, r, r, t, ink); break;
        case 1:
            out.fillShape(cx - r, cy - r, cx + r, cy + r, [=](float x, float y) {
                // d is the signed distance to the square's edge, and only values from -t to 0 are
                // painted, which gives an outline t pixels thick inside the edge. At d = -3 the
                // result is max(-3, -4) = -3, painted; at d = -10 it is 3, left clear.
                const float d = std::max(std::fabs(x - cx), std::fabs(y - cy)) - r;
                return std::max(d, -d - t);
            }, ink, {}, 0);
            break;
        case 2: out.ring(cx, cy, r * 1.2f, r * 0.7f, t, ink); break;
        default:
            // Each side starts where the previous one ended. A gap at a corner would let a flood
            // fill run out of the triangle.
            out.line(cx - r, cy + r, cx + r, cy + r, t, ink);
            out.line(cx + r, cy + r, cx, cy - r, t, ink);
            out.line(cx, cy - r, cx - r, cy + r, t, ink);
            break;
        }
    }
    out.ring(w / 2, h / 2, w * 0.08f, w * 0.08f, t, ink);
    label(spec, text, out, static_cast<int>(w * 0.3f), static_cast<int>(h * 0.86f), static_cast<int>(w * 0.4f),
          static_cast<int>(h * 0.06f), ink, 22);
}

void page(const ImageSpec& spec, TextRenderer& text, Canvas& out) {
    // Replaces the transparent canvas with opaque paper.
    out = Canvas(out.width(), out.height(), Rgba{252, 250, 242, 255});
    const float w = static_cast<float>(out.width()), h = static_cast<float>(out.height());
    out.fillShape(0, 0, w, h, [=](float x, float y) {
        // The distance is 0 at the picture's edge and falls inwards, so this paints a border 3
        // pixels wide. Its grey of 40 is below the flood fill's limit of 80, so the border counts
        // as a line.
        const float outer = std::max(std::fabs(x - w / 2) - w / 2, std::fabs(y - h / 2) - h / 2);
        return std::max(outer, -(outer + 3));
    }, Rgba{40, 40, 40, 255}, {}, 0);
    // Light grey stays paper for the flood fill (only pixels with red, green and blue all below 80 become lines).
    label(spec, text, out, out.width() / 4, out.height() - 40, out.width() / 2, 30, Rgba{175, 175, 175, 255}, 22);
}

void table(const ImageSpec& spec, TextRenderer& text, Canvas& out) {
    const Look look = lookOf(spec);
    // The number of pixel rows the table covers, counted from the bottom; what lies above stays
    // transparent. A picture 300 high with the default 200 has its table top at y = 100.
    const int opaque = std::clamp(std::atoi(spec.option("opaque", "200").c_str()), 10, out.height());
    const float w = static_cast<float>(out.width()), h = static_cast<float>(out.height());
    const float top = h - static_cast<float>(opaque);
    // The body reaches 30 pixels below the picture, as far as its corner radius, so the lower
    // corners are cut off and the sides run straight to the bottom edge.
    out.roundRect(1, top, w - 1, h + 30, 30, look.fill, look.outline, look.outlineWidth);
    out.roundRect(1, top, w - 1, top + 40, 20, look.fill.lighter(0.25f), look.outline, 3);
    label(spec, text, out, out.width() / 6, static_cast<int>(top) + 50, out.width() * 2 / 3, 60,
          labelColour(look.fill), 40);
}

// Takes no spec, so eyeballs differ only in size; the highlight sits up and to the left of the
// centre.
void eyeball(Canvas& out) {
    const float w = static_cast<float>(out.width()), h = static_cast<float>(out.height());
    out.ellipse(w / 2, h / 2, w / 2 - 1, h / 2 - 1, Rgba{35, 28, 45, 255}, Rgba{10, 8, 15, 255}, 1.5f);
    out.ellipse(w * 0.36f, h * 0.34f, w * 0.15f, h * 0.15f, Rgba{255, 255, 255, 235});
}

void foam(Canvas& out, uint32_t seed) {
    const float w = static_cast<float>(out.width()), h = static_cast<float>(out.height());
    for (int i = 0; i < 7; ++i) {
        // Four bits of the seed, divided by 15, give 0 to 1, so centres stay between 25% and 75%
        // of the width and, below, between 30% and 70% of the height. The circles overlap into one
        // clump.
        const float cx = w * (0.25f + 0.5f * ((seed >> (i * 4)) % 16) / 15.0f);
        const float cy = h * (0.3f + 0.4f * ((seed >> (i * 4 + 2)) % 16) / 15.0f);
        const float r = std::min(w, h) * (0.18f + 0.08f * (i % 3));
        out.ellipse(cx, cy, r, r, Rgba{255, 255, 255, 225}, Rgba{170, 205, 235, 255}, 1.5f);
    }
}

void bubble(const ImageSpec& spec, TextRenderer& text, Canvas& out) {
    const float w = static_cast<float>(out.width()), h = static_cast<float>(out.height());
    const int frame = spec.numbers.empty() ? 0 : spec.numbers[0];
    // Frames cycle through one to four bubbles: frame 0 shows a single large one in the middle,
    // frame 5 two, frame 7 four that grow and climb to the right.
    const int count = 1 + frame % 4;
    for (int i = 0; i < count; ++i) {
        const float r = std::min(w, h) * (count == 1 ? 0.47f : 0.2f + 0.05f * i);
        const float cx = count == 1 ? w / 2 : w * (0.2f + 0.2f * i), cy = count == 1 ? h / 2 : h * (0.6f - 0.1f * i);
        out.ellipse(cx, cy, r, r, Rgba{190, 230, 255, 70}, Rgba{120, 190, 240, 230}, std::max(1.5f, r * 0.08f));
        out.ellipse(cx - r * 0.35f, cy - r * 0.35f, r * 0.2f, r * 0.14f, Rgba{255, 255, 255, 200});
    }
    // The transparent white is never painted; it only makes labelColour choose dark text.
    if (count > 1) centreLabel(spec, text, out, Rgba{255, 255, 255, 0});
}

void spark(const ImageSpec& spec, TextRenderer& text, Canvas& out) {
    const float w = static_cast<float>(out.width()), h = static_cast<float>(out.height());
    const float r = std::min(w, h) / 2;
    // A soft round dot: the alpha falls off from the centre (particles tint it with their own colours).
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            // Measured from the pixel's centre as a share of the radius. Squaring the falloff
            // makes the glow fade quickly: halfway out the opacity is already down to 0.25.
            const float d = std::hypot(x + 0.5f - w / 2, y + 0.5f - h / 2) / r;
            if (d < 1) out.blend(x, y, Rgba{255, 255, 255, 255}, (1 - d) * (1 - d));
        }
    // Smaller sparks stay plain white dots; from 64 pixels wide there is room for eight rays in
    // the name's colour and a label.
    if (w >= 64) {
        const Rgba c = nameColor(spec.name);
        for (int i = 0; i < 8; ++i) {
            const float a = i * std::numbers::pi_v<float> / 4;
            out.line(w / 2, h / 2, w / 2 + std::cos(a) * r * 0.95f, h / 2 + std::sin(a) * r * 0.95f, r * 0.08f,
                     c.withAlpha(200));
        }
        centreLabel(spec, text, out, Rgba{255, 255, 255, 255});
    }
}

void star(const ImageSpec& spec, TextRenderer& text, Canvas& out) {
    const Look look = lookOf(spec);
    const float w = static_cast<float>(out.width()), h = static_cast<float>(out.height());
    out.star(w / 2, h / 2, std::min(w, h) / 2 - 1, 0.48f, 5, look.fill, look.outline, look.outlineWidth);
    // The box is half the picture's width, so label() leaves stars under 80 pixels wide without a
    // name.
    label(spec, text, out, static_cast<int>(w * 0.25f), static_cast<int>(h * 0.35f), static_cast<int>(w * 0.5f),
          static_cast<int>(h * 0.35f), labelColour(look.fill), 24);
}

void snowflake(Canvas& out) {
    const float w = static_cast<float>(out.width()), h = static_cast<float>(out.height());
    const float r = std::min(w, h) / 2 - 2;
    // Each line runs through the centre from rim to rim, so three of them, 60 degrees apart, make
    // six arms.
    for (int i = 0; i < 3; ++i) {
        const float a = i * std::numbers::pi_v<float> / 3;
        out.line(w / 2 - std::cos(a) * r, h / 2 - std::sin(a) * r, w / 2 + std::cos(a) * r, h / 2 + std::sin(a) * r,
                 2.5f, Rgba{255, 255, 255, 255});
    }
    out.ellipse(w / 2, h / 2, r * 0.3f, r * 0.3f, Rgba{255, 255, 255, 255});
}

// Everything is a share of the canvas size, which lets symbol() reuse this drawing on a smaller
// canvas.
void note(Canvas& out) {
    const float w = static_cast<float>(out.width()), h = static_cast<float>(out.height());
    const Rgba white{255, 255, 255, 255};
    out.ellipse(w * 0.35f, h * 0.75f, w * 0.2f, h * 0.15f, white);
    // The stem at 0.53 of the width stands just inside the head's right edge at 0.55, so the two
    // join.
    out.line(w * 0.53f, h * 0.75f, w * 0.53f, h * 0.12f, w * 0.08f, white);
    out.line(w * 0.53f, h * 0.12f, w * 0.8f, h * 0.3f, w * 0.08f, white);
}

void drop(Canvas& out) {
    const float w = static_cast<float>(out.width()), h = static_cast<float>(out.height());
    const Rgba white{255, 255, 255, 255};
    out.ellipse(w / 2, h * 0.66f, w * 0.45f, h * 0.3f, white);
    out.fillShape(0, 0, w, h * 0.7f, [=](float x, float y) {
        // A cone from the tip at the top to the round bottom.
        const float halfWidth = w * 0.45f * (y / (h * 0.66f));
        return std::fabs(x - w / 2) - halfWidth;
    }, white, {}, 0);
}

void letter(const ImageSpec& spec, TextRenderer& text, Canvas& out) {
    // The drawn text comes from the "text" option, not from the name, and may grow to the canvas
    // height instead of stopping at label()'s default size.
    Canvas glyph = text.fit(spec.option("text", "?"), out.width(), out.height(), Rgba{255, 255, 255, 255}, out.height());
    out.draw(glyph, (out.width() - glyph.width()) / 2, (out.height() - glyph.height()) / 2);
}

void streak(Canvas& out) {
    const float h = static_cast<float>(out.height());
    for (int y = 0; y < out.height(); ++y) {
        // Opacity peaks in the middle row and fades towards the top and bottom. On a height of 4
        // the rows get 0.25, 0.75, 0.75 and 0.25, stored as alpha 63, 191, 191 and 63.
        const float a = 1 - std::fabs((y + 0.5f) / h * 2 - 1);
        for (int x = 0; x < out.width(); ++x) out.set(x, y, Rgba{255, 255, 255, static_cast<uint8_t>(a * 255)});
    }
}

// One frame of the disco stage's looping shape: a ring whose size and colour cycle with the frame number.
void shapeFrame(const ImageSpec& spec, TextRenderer& text, Canvas& out) {
    const int frame = spec.numbers.empty() ? 0 : spec.numbers[0];
    const float w = static_cast<float>(out.width()), h = static_cast<float>(out.height());
    // Repeats every 60 frames. Frame 30 has phase 0.5: hue 180, with the outer ring at 0.6 and the
    // inner one at 0.325 of the half size. Frame 60 looks like frame 0 again.
    const float phase = static_cast<float>(frame % 60) / 60.0f;
    const Rgba c = hsv(phase * 360, 0.7f, 1.0f).withAlpha(220);
    out.ring(w / 2, h / 2, (0.25f + 0.7f * phase) * w / 2, (0.25f + 0.7f * phase) * h / 2, 14, c);
    out.ring(w / 2, h / 2, (0.15f + 0.35f * phase) * w / 2, (0.15f + 0.35f * phase) * h / 2, 8, c.lighter(0.4f));
    label(spec, text, out, static_cast<int>(w * 0.3f), static_cast<int>(h * 0.44f), static_cast<int>(w * 0.4f),
          static_cast<int>(h * 0.12f), Rgba{255, 255, 255, 220}, 30);
}

void pillar(const ImageSpec& spec, TextRenderer& text, Canvas& out) {
    const Look look = lookOf(spec);
    const float w = static_cast<float>(out.width()), h = static_cast<float>(out.height());
    out.roundRect(1, 1, w - 1, h - 1, 12, look.fill, look.outline, look.outlineWidth);
    // Grooves 16 pixels high, one every 60 pixels; the limit keeps the last one clear of the
    // bottom edge. A height of 200 gets them at 40, 100 and 160.
    for (float y = 40; y < h - 20; y += 60) out.roundRect(8, y, w - 8, y + 16, 6, look.fill.darker(0.8f), {}, 0);
    label(spec, text, out, 4, out.height() / 3, out.width() - 8, out.height() / 3, labelColour(look.fill), 18);
}

// Uses fixed see-through pinks, so the "color" and "alpha" options have no effect; the cross marks
// the picture's centre.
void ghost(const ImageSpec& spec, TextRenderer& text, Canvas& out) {
    const float w = static_cast<float>(out.width()), h = static_cast<float>(out.height());
    const Rgba c{255, 60, 160, 140};
    out.ellipse(w / 2, h / 2, w / 2 - 1, h / 2 - 1, Rgba{255, 60, 160, 50}, c, 3);
    out.line(w / 2, h * 0.15f, w / 2, h * 0.85f, 2, c);
    out.line(w * 0.15f, h / 2, w * 0.85f, h / 2, 2, c);
    label(spec, text, out, static_cast<int>(w * 0.1f), static_cast<int>(h * 0.6f), static_cast<int>(w * 0.8f),
          static_cast<int>(h * 0.2f), Rgba{120, 20, 70, 220}, 16);
}

// The colouring book's colour buttons show the colour they choose.
void paintColour(const ImageSpec& spec, Canvas& out) {
    // The order matters: the picture's number, counted from 1, selects the entry. Numbers outside
    // 1 to 12 are pulled to the nearest end, and a name without a number gets the first colour.
    static const Rgba palette[12] = {{147, 68, 255, 255}, {88, 230, 255, 255}, {21, 36, 255, 255}, {255, 41, 255, 255},
                                     {0, 255, 8, 255},    {228, 149, 54, 255}, {239, 202, 68, 255}, {76, 23, 245, 255},
                                     {113, 193, 82, 255}, {217, 64, 45, 255},  {188, 237, 75, 255}, {180, 100, 35, 255}};
    const int i = spec.numbers.empty() ? 1 : std::clamp(spec.numbers[0], 1, 12);
    const Rgba c = palette[i - 1];
    const float w = static_cast<float>(out.width()), h = static_cast<float>(out.height());
    out.ellipse(w / 2, h / 2, w / 2 - 1, h / 2 - 1, c, c.darker(0.5f), 4);
    out.ellipse(w * 0.38f, h * 0.32f, w * 0.14f, h * 0.09f, Rgba{255, 255, 255, 150});
}

// A round button carrying a white mark instead of its name, for buttons a child finds by their picture.
bool symbol(const ImageSpec& spec, Canvas& out, std::string& error) {
    const Look look = lookOf(spec);
    const float w = static_cast<float>(out.width()), h = static_cast<float>(out.height());
    out.ellipse(w / 2, h / 2, w / 2 - 1, h / 2 - 1, look.fill, look.outline, look.outlineWidth);
    const Rgba white{255, 255, 255, 255};
    const float stroke = std::max(2.0f, w * 0.05f);
    // The button is painted before the mark is checked, so after an unknown mark `out` holds a
    // bare button and the caller must go by the return value.
    const std::string mark = spec.option("mark");
    if (mark == "globe") {
        out.ring(w / 2, h / 2, w * 0.3f, h * 0.3f, stroke, white);
        // As tall as the globe but narrower, this ring reads as a meridian.
        out.ring(w / 2, h / 2, w * 0.13f, h * 0.3f, stroke, white);
        out.line(w * 0.2f, h / 2, w * 0.8f, h / 2, stroke, white);
        out.line(w * 0.26f, h * 0.36f, w * 0.74f, h * 0.36f, stroke * 0.7f, white);
        out.line(w * 0.26f, h * 0.64f, w * 0.74f, h * 0.64f, stroke * 0.7f, white);
    } else if (mark == "share") {
        const float r = w * 0.09f;
        const float x0 = w * 0.32f, y0 = h * 0.5f, x1 = w * 0.68f, y1 = h * 0.3f, y2 = h * 0.7f;
        out.line(x0, y0, x1, y1, stroke, white);
        out.line(x0, y0, x1, y2, stroke, white);
        // The dots come after the lines, so they cover the line ends.
        for (auto [x, y] : {std::pair{x0, y0}, std::pair{x1, y1}, std::pair{x1, y2}}) out.ellipse(x, y, r, r, white);
    } else if (mark == "note") {
        // note() fills whatever canvas it is given, so it draws on one of 60% size, placed at 20%
        // to sit in the middle.
        Canvas glyph(static_cast<int>(w * 0.6f), static_cast<int>(h * 0.6f));
        note(glyph);
        out.draw(glyph, static_cast<int>(w * 0.2f), static_cast<int>(h * 0.2f));
    } else {
        error = "\"" + spec.name + "\": unknown mark \"" + mark + "\"";
        return false;
    }
    return true;
}

void shine(Canvas& out) {
    const float w = static_cast<float>(out.width()), h = static_cast<float>(out.height());
    out.ellipse(w / 2, h * 0.3f, w * 0.36f, h * 0.18f, Rgba{255, 255, 255, 110});
}

} // namespace

// Hands the painter a fresh canvas of the spec's size, which it draws on or, for "overlay" and
// "page", replaces. Whatever `out` held before is lost, even when the call fails. A new style
// needs its own branch here; "symbol" is the only one that can fail after its name is recognised.
bool paintPlaceholder(const ImageSpec& spec, TextRenderer& text, Canvas& out, std::string& error) {
    out = Canvas(spec.width, spec.height);
    const std::string& s = spec.style;
    if (s == "bg") background(spec, text, out);
    else if (s == "button") button(spec, text, out, false);
    else if (s == "round") button(spec, text, out, true);
    else if (s == "ring") ring(spec, out);
    else if (s == "panel") panel(spec, text, out);
    else if (s == "overlay") overlay(spec, text, out);
    else if (s == "frame") frame(spec, text, out);
    else if (s == "lineart") lineArt(spec, text, out);
    else if (s == "page") page(spec, text, out);
    else if (s == "table") table(spec, text, out);
    else if (s == "eyeball") eyeball(out);
    else if (s == "foam") foam(out, nameHash(spec.name));
    else if (s == "bubble") bubble(spec, text, out);
    else if (s == "spark") spark(spec, text, out);
    else if (s == "star") star(spec, text, out);
    else if (s == "snowflake") snowflake(out);
    else if (s == "note") note(out);
    else if (s == "drop") drop(out);
    else if (s == "letter") letter(spec, text, out);
    else if (s == "streak") streak(out);
    else if (s == "shape") shapeFrame(spec, text, out);
    else if (s == "pillar") pillar(spec, text, out);
    else if (s == "ghost") ghost(spec, text, out);
    else if (s == "paintcolor") paintColour(spec, out);
    else if (s == "shine") shine(out);
    else if (s == "symbol") return symbol(spec, out, error);
    else {
        error = "\"" + spec.name + "\": unknown style \"" + s + "\"";
        return false;
    }
    return true;
}

} // namespace assetgen

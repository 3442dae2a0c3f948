/*
 * Draws one skeleton part on a new canvas of the size asked for, out of ellipses, rounded boxes,
 * lines, stars and shapes given by a function. paintPart works out the rim colour and rim width,
 * then switches on the shape; shirts and sleeves also go through pattern, while headwear and
 * hand-held things are left to cap and held. Most measures are fractions of the width and height,
 * so a design stretches with its region. Later strokes cover earlier ones, so the order of the
 * calls matters.
 */
#include "tools/assetgen/PartPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

// Draws inside the box x0,y0 to x1,y1 over a garment that is already there. The ink is darker on a
// light base and lighter on a dark one, so it stays visible. Variants 0, 4, 8 and so on leave the
// garment plain.
void pattern(Canvas& c, Rgba base, int variant, float x0, float y0, float x1, float y1) {
    const Rgba ink = base.luminance() > 0.5f ? base.darker(0.7f) : base.lighter(0.45f);
    switch (variant % 4) {
    case 1:  // stripes
        // Steps are in pixels, so a taller box gets more stripes, not wider ones: a box from 0 to
        // 100 has them at 12, 34, 56 and 78.
        for (float y = y0 + 12; y < y1 - 6; y += 22) c.roundRect(x0 + 6, y, x1 - 6, y + 8, 4, ink.withAlpha(200), {}, 0);
        break;
    case 2:  // dots
        for (float y = y0 + 18; y < y1 - 10; y += 28)
            for (float x = x0 + 18; x < x1 - 10; x += 30) c.ellipse(x, y, 6, 6, ink.withAlpha(220));
        break;
    case 3:  // a star on the front
        c.star((x0 + x1) / 2, (y0 + y1) / 2 + 6, std::min(x1 - x0, y1 - y0) * 0.22f, 0.45f, 5, ink, {}, 0);
        break;
    default: break;
    }
}

// The remainder lets outfit numbers run past the five designs: variant 7 gives 7 % 5 = 2, the top
// hat.
void cap(Canvas& c, Rgba fill, int variant, float w, float h) {
    const Rgba rim = fill.darker(0.55f);
    switch (variant % 5) {
    case 0:  // a cap: dome and brim
        c.ellipse(w / 2, h * 0.62f, w * 0.42f, h * 0.5f, fill, rim, 3);
        // Drawn after the dome, so the brim hides its lower part.
        c.roundRect(2, h * 0.7f, w - 2, h - 2, h * 0.12f, fill.darker(0.85f), rim, 3);
        break;
    case 1:  // a beanie with a band
        c.ellipse(w / 2, h * 0.7f, w * 0.46f, h * 0.62f, fill, rim, 3);
        c.roundRect(w * 0.06f, h * 0.68f, w * 0.94f, h - 2, 10, fill.lighter(0.4f), rim, 3);
        break;
    case 2:  // a top hat
        c.roundRect(w * 0.25f, 2, w * 0.75f, h * 0.82f, 8, fill, rim, 3);
        c.roundRect(2, h * 0.76f, w - 2, h - 2, 8, fill, rim, 3);
        c.roundRect(w * 0.25f, h * 0.55f, w * 0.75f, h * 0.68f, 2, fill.lighter(0.5f), {}, 0);
        break;
    case 3:  // a crown
        c.roundRect(w * 0.1f, h * 0.45f, w * 0.9f, h - 2, 6, fill, rim, 3);
        for (int i = 0; i < 5; ++i) {
            // The five points sit at 0.14, 0.32, 0.50, 0.68 and 0.86 of the width, evenly spread
            // around the middle.
            const float x = w * (0.14f + 0.18f * i);
            c.star(x, h * 0.4f, h * 0.25f, 0.4f, 4, fill.lighter(0.2f), rim, 2);
        }
        break;
    default:  // a party cone
        // The function is negative inside the shape and positive outside. The half width grows
        // from 0 at the top to 0.42 w at the bottom, so with w = 100 it is 21 halfway down; the -y
        // term ends the cone at the top edge.
        c.fillShape(0, 0, w, h, [=](float x, float y) {
            const float half = w * 0.42f * (y / h);
            return std::max(std::fabs(x - w / 2) - half, -y);
        }, fill, rim, 3);
        for (float y = h * 0.3f; y < h; y += h * 0.22f) c.ellipse(w / 2, y, w * 0.05f, w * 0.05f, fill.lighter(0.6f));
        break;
    }
}

// Unlike cap, this takes the variant as it is, without a remainder: 0 to 9 have their own design
// and any other number becomes the heart.
void held(Canvas& c, Rgba fill, int variant, float w, float h) {
    const Rgba rim = fill.darker(0.55f);
    switch (variant) {
    case 0:  // a wrist band
        c.roundRect(2, h * 0.2f, w - 2, h * 0.8f, h * 0.3f, fill, rim, 2);
        break;
    case 1:  // a balloon on a string
        // The string comes first and starts at 0.55 h, inside the balloon that reaches down to
        // 0.58 h, so no gap shows between them.
        c.line(w / 2, h * 0.55f, w * 0.45f, h - 2, 2, Rgba{80, 80, 80, 255});
        c.ellipse(w / 2, h * 0.3f, w * 0.4f, h * 0.28f, fill, rim, 2);
        break;
    case 2:  // an ice cream
        // A cone pointing down: the half width is 0.3 w at 0.4 h and shrinks to 0 at the bottom
        // edge. The scoop drawn next covers its open top.
        c.fillShape(0, h * 0.4f, w, h, [=](float x, float y) {
            const float half = w * 0.3f * (1 - (y - h * 0.4f) / (h * 0.6f));
            return std::fabs(x - w / 2) - half;
        }, Rgba{222, 170, 100, 255}, Rgba{150, 100, 50, 255}, 2);
        c.ellipse(w / 2, h * 0.32f, w * 0.36f, h * 0.2f, fill, rim, 2);
        break;
    case 3:  // a flower
        c.line(w / 2, h * 0.45f, w / 2, h - 2, 4, Rgba{70, 160, 60, 255});
        for (int i = 0; i < 5; ++i) {
            const float a = i * 2 * kPi / 5;
            // Petals stand 72 degrees apart. Both offsets use w, so the ring stays round when the
            // region is taller than wide.
            c.ellipse(w / 2 + std::cos(a) * w * 0.2f, h * 0.3f + std::sin(a) * w * 0.2f, w * 0.15f, w * 0.15f, fill, rim,
                      1.5f);
        }
        c.ellipse(w / 2, h * 0.3f, w * 0.12f, w * 0.12f, Rgba{255, 220, 60, 255});
        break;
    case 4:  // a star wand
        c.line(w * 0.4f, h * 0.45f, w * 0.55f, h - 2, 4, Rgba{120, 90, 60, 255});
        c.star(w * 0.42f, h * 0.3f, std::min(w, h) * 0.3f, 0.45f, 5, fill, rim, 2);
        break;
    case 5:  // a lollipop
        c.line(w / 2, h * 0.5f, w / 2, h - 2, 4, Rgba{240, 240, 240, 255});
        c.ellipse(w / 2, h * 0.3f, w * 0.32f, w * 0.32f, fill, rim, 2);
        c.ring(w / 2, h * 0.3f, w * 0.2f, w * 0.2f, 4, fill.lighter(0.6f));
        break;
    case 6:  // a teddy
        // The ears go first, so that the head covers their inner halves.
        c.ellipse(w * 0.3f, h * 0.25f, w * 0.12f, w * 0.12f, fill, rim, 2);
        c.ellipse(w * 0.7f, h * 0.25f, w * 0.12f, w * 0.12f, fill, rim, 2);
        c.ellipse(w / 2, h * 0.45f, w * 0.3f, h * 0.25f, fill, rim, 2);
        c.ellipse(w / 2, h * 0.78f, w * 0.28f, h * 0.18f, fill, rim, 2);
        break;
    case 7:  // a book
        c.roundRect(w * 0.1f, h * 0.2f, w * 0.9f, h * 0.8f, 4, fill, rim, 2);
        c.line(w / 2, h * 0.2f, w / 2, h * 0.8f, 2, rim);
        break;
    case 8:  // an umbrella
        c.line(w / 2, h * 0.3f, w / 2, h - 4, 3, Rgba{90, 90, 90, 255});
        // The first term measures how far a point lies from an ellipse, scaled back from a ratio
        // to roughly pixels for the rim. Taking the maximum with y - 0.42 h cuts the ellipse flat
        // there, which leaves the upper half as the canopy.
        c.fillShape(0, 0, w, h * 0.45f, [=](float x, float y) {
            const float dx = (x - w / 2) / (w * 0.48f), dy = (y - h * 0.42f) / (h * 0.38f);
            return std::max((std::sqrt(dx * dx + dy * dy) - 1) * w * 0.3f, y - h * 0.42f);
        }, fill, rim, 2);
        break;
    case 9:  // a ball
        c.ellipse(w / 2, h / 2, std::min(w, h) * 0.42f, std::min(w, h) * 0.42f, fill, rim, 2);
        c.line(w * 0.15f, h / 2, w * 0.85f, h / 2, 3, Rgba{255, 255, 255, 220});
        break;
    default:  // a heart
        // Two round lobes and a wedge that narrows to a point at 0.88 h. None of them has a rim,
        // since a rim would show as lines where they overlap.
        c.ellipse(w * 0.35f, h * 0.35f, w * 0.22f, w * 0.22f, fill);
        c.ellipse(w * 0.65f, h * 0.35f, w * 0.22f, w * 0.22f, fill);
        c.fillShape(0, h * 0.3f, w, h, [=](float x, float y) {
            const float half = w * 0.42f * (1 - (y - h * 0.38f) / (h * 0.5f));
            return std::fabs(x - w / 2) - half;
        }, fill, {}, 0);
        break;
    }
}
} // namespace

Canvas paintPart(const PartLook& look, int w, int h) {
    Canvas c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const Rgba fill = look.fill;
    // The rim is made opaque, even when the fill is partly transparent.
    const Rgba rim = fill.darker(0.6f).withAlpha(255);
    // Four percent of the shorter side, within limits: 50 pixels give 2, 20 pixels would give 0.8
    // and are raised to 1.5, 200 would give 8 and are held at 4.
    const float edge = std::clamp(std::min(fw, fh) * 0.04f, 1.5f, 4.0f);
    switch (look.shape) {
    case PartShape::Blob:
        // Radii one pixel short of the half size keep the outline off the border of the region.
        c.ellipse(fw / 2, fh / 2, fw / 2 - 1, fh / 2 - 1, fill, rim, edge);
        c.ellipse(fw * 0.42f, fh * 0.3f, fw * 0.2f, fh * 0.1f, Rgba{255, 255, 255, 50});
        break;
    case PartShape::EyeWhite:
        c.ellipse(fw / 2, fh / 2, fw / 2 - 1, fh / 2 - 1, Rgba{255, 255, 255, 255}, Rgba{60, 50, 70, 255}, 2);
        break;
    case PartShape::Pupil:
        c.ellipse(fw / 2, fh / 2, fw / 2 - 1, fh / 2 - 1, Rgba{35, 28, 45, 255}, Rgba{10, 8, 15, 255}, 1.5f);
        c.ellipse(fw * 0.36f, fh * 0.34f, fw * 0.15f, fh * 0.15f, Rgba{255, 255, 255, 235});
        break;
    case PartShape::Mouth:
        c.ellipse(fw / 2, fh / 2, fw / 2 - 1, fh / 2 - 1, Rgba{120, 20, 40, 255}, Rgba{70, 10, 25, 255}, 2);
        c.ellipse(fw / 2, fh * 0.7f, fw * 0.22f, fh * 0.2f, Rgba{235, 110, 130, 255});
        break;
    case PartShape::Nose:
        c.ellipse(fw / 2, fh / 2, fw / 2 - 1, fh / 2 - 1, fill, rim, 2);
        c.ellipse(fw * 0.38f, fh * 0.35f, fw * 0.14f, fh * 0.14f, Rgba{255, 255, 255, 170});
        break;
    case PartShape::Brow:
        c.roundRect(1, 1, fw - 1, fh - 1, fh / 2, Rgba{60, 40, 35, 255}, {}, 0);
        break;
    case PartShape::Ear:
        c.ellipse(fw / 2, fh / 2, fw / 2 - 1, fh / 2 - 1, fill, rim, edge);
        c.ellipse(fw / 2, fh * 0.55f, fw * 0.26f, fh * 0.3f, fill.lighter(0.45f));
        break;
    case PartShape::Dirt:
        for (int i = 0; i < 6; ++i) {
            // (i * 7) % 5 runs 0, 2, 4, 1, 3, 0, which puts the blotches at heights 0.3, 0.5, 0.7,
            // 0.4, 0.6 and 0.3. They look scattered, yet come out the same on each run.
            const float cx = fw * (0.2f + 0.13f * i), cy = fh * (0.3f + 0.4f * ((i * 7) % 5) / 4.0f);
            c.ellipse(cx, cy, fw * 0.11f, fh * 0.16f, Rgba{110, 75, 40, 190});
        }
        break;
    case PartShape::Wing:
        for (int side = 0; side < 2; ++side) {
            const float cx = side ? fw * 0.75f : fw * 0.25f;
            c.ellipse(cx, fh * 0.5f, fw * 0.24f, fh * 0.46f, Rgba{250, 250, 255, 240}, Rgba{150, 170, 210, 255}, 2);
            for (int f = 0; f < 3; ++f)
                c.line(cx, fh * (0.25f + 0.22f * f), side ? fw * 0.95f : fw * 0.05f, fh * (0.2f + 0.25f * f), 2,
                       Rgba{170, 190, 225, 255});
        }
        break;
    case PartShape::Shirt:
        c.roundRect(1, 1, fw - 1, fh - 1, std::min(fw, fh) * 0.25f, fill, rim, edge);
        // Starts a fifth of the way down to leave room for the collar.
        pattern(c, fill, look.variant, 0, fh * 0.2f, fw, fh);
        // The half width is 0.15 fw at the top and loses 0.6 pixels per row: with fw = 100 it goes
        // from 15 towards 0 at row 25, unless the box ends sooner at 0.22 fh.
        c.fillShape(fw * 0.35f, 0, fw * 0.65f, fh * 0.22f, [=](float x, float y) {
            return std::fabs(x - fw / 2) - (fw * 0.15f - y * 0.6f);  // the collar's V
        }, fill.lighter(0.55f), rim, 2);
        break;
    case PartShape::Pants:
        c.roundRect(1, 1, fw - 1, fh - 1, std::min(fw, fh) * 0.25f, fill, rim, edge);
        c.line(fw / 2, fh * 0.35f, fw / 2, fh - 3, 3, rim);
        c.roundRect(4, 4, fw - 4, fh * 0.2f, 4, fill.darker(0.8f), {}, 0);
        break;
    case PartShape::Sleeve:
        c.roundRect(1, 1, fw - 1, fh - 1, std::min(fw, fh) * 0.45f, fill, rim, edge);
        pattern(c, fill, look.variant, 0, 0, fw, fh);
        break;
    case PartShape::Shoe:
        c.roundRect(1, 1, fw - 1, fh - 1, fh * 0.45f, fill, rim, edge);
        c.roundRect(2, fh * 0.72f, fw - 2, fh - 1, fh * 0.15f, Rgba{245, 245, 245, 255}, rim, 2);
        c.line(fw * 0.35f, fh * 0.3f, fw * 0.6f, fh * 0.3f, 3, fill.lighter(0.6f));
        break;
    case PartShape::Glasses: {
        // Tint and outline follow separate remainders, so the looks repeat after six variants: 2
        // is dark and round, 5 dark and square, 1 and 3 clear and square, 0 and 4 clear and round.
        const bool dark = look.variant % 3 == 2;
        const bool square = look.variant % 2 == 1;
        for (int side = 0; side < 2; ++side) {
            const float cx = side ? fw * 0.73f : fw * 0.27f;
            if (square)
                c.roundRect(cx - fw * 0.22f, fh * 0.12f, cx + fw * 0.22f, fh * 0.88f, 8,
                            dark ? Rgba{30, 30, 40, 200} : Rgba{220, 240, 255, 70}, fill, 5);
            else
                c.ellipse(cx, fh / 2, fw * 0.22f, fh * 0.4f, dark ? Rgba{30, 30, 40, 200} : Rgba{220, 240, 255, 70},
                          fill, 5);
        }
        // The lenses end at 0.49 and 0.51 of the width, so the bridge overlaps both frames.
        c.line(fw * 0.45f, fh * 0.45f, fw * 0.55f, fh * 0.45f, 4, fill);
        break;
    }
    case PartShape::Cap: cap(c, fill, look.variant, fw, fh); break;
    case PartShape::Trim:
        c.ellipse(fw / 2, fh / 2, fw / 2 - 1, fh / 2 - 1, fill, rim, edge);
        c.ellipse(fw / 2, fh / 2, fw * 0.2f, fh * 0.2f, fill.lighter(0.6f));
        break;
    case PartShape::Held: held(c, fill, look.variant, fw, fh); break;
    case PartShape::Food:
        // The colours here are fixed; the look's fill has no effect on food.
        c.ellipse(fw / 2, fh * 0.56f, fw * 0.42f, fh * 0.4f, Rgba{220, 40, 40, 255}, Rgba{130, 20, 20, 255}, 2);
        c.line(fw / 2, fh * 0.2f, fw * 0.55f, fh * 0.05f, 3, Rgba{100, 70, 30, 255});
        c.ellipse(fw * 0.66f, fh * 0.14f, fw * 0.14f, fh * 0.07f, Rgba{80, 170, 60, 255});
        break;
    case PartShape::Wool:
        for (int i = 0; i < 9; ++i) {
            // Nine curls, 40 degrees apart, on an oval around the centre.
            const float a = i * 2 * kPi / 9;
            c.ellipse(fw / 2 + std::cos(a) * fw * 0.3f, fh / 2 + std::sin(a) * fh * 0.28f, fw * 0.2f, fh * 0.24f, fill,
                      fill.lighter(0.25f), 2);
        }
        // Drawn last and without a rim, it fills the middle and hides the inner outlines of the
        // curls.
        c.ellipse(fw / 2, fh / 2, fw * 0.34f, fh * 0.32f, fill);
        break;
    }
    return c;
}

} // namespace assetgen

#pragma once
#include "tools/assetgen/Rgba.h"

namespace assetgen {

// What a skeleton region picture shows. Each shape is drawn to fill its region; `variant` picks among the
// designs of one kind (outfit number, held object, cap style).
enum class PartShape {
    Blob,      // a filled ellipse: skin, bodies, heads
    EyeWhite,  // a white ellipse with a thin rim
    Pupil,     // a dark disc with a highlight
    Mouth,     // a dark red ellipse with a tongue
    Nose,      // a small shiny ellipse
    Brow,      // a thin dark bar
    Ear,       // an ellipse with a lighter inner ellipse
    Dirt,      // brown blotches, partly transparent
    Wing,      // two feathered wings
    Shirt,     // a top with a collar and a pattern
    Pants,     // trousers with a seam
    Sleeve,    // a rounded sleeve
    Shoe,      // a shoe with a sole
    Glasses,   // two lenses and a bridge
    Cap,       // headwear; variant chooses the design
    Trim,      // a small extra piece of a cap or a dress (feather, flower, flap)
    Held,      // a hand-held object; variant 0 is a wrist band
    Food,      // an apple
    Wool,      // a cloud of dark curls (the sheep)
};

struct PartLook {
    PartShape shape = PartShape::Blob;
    Rgba fill{200, 200, 200, 255};
    int variant = 0;
};

} // namespace assetgen

#pragma once
// One of the disco stage's two shape sprites: the picture "Shape Layer 1 Comp 1_0000.png" that loops for
// ever through the 60 images "Shape Layer 1 Comp 1_000%d.png" (1 to 60; the number follows "000" at its
// natural width, so the tenth is "..._00010.png") at a fixed time per image.
//
// Its own file because the frame animation of the engine and the skeleton runtime's animation share a
// class name, so no source may include both headers. Game thread only.
#include "platform/engine/Sprite.h"

class DiscoShapeSprite : public eng::Sprite {
public:
    // A shape sprite already running its frame loop (autoreleased); nullptr when the first image is missing.
    static DiscoShapeSprite* create(float secondsPerImage);
    // The first image, then the loop of 60 images at `secondsPerImage` each; false when the image is missing.
    bool init(float secondsPerImage);
    using eng::Sprite::init;
    // The name of loop image `n` (1 to 60).
    static std::string imageName(int n);
};

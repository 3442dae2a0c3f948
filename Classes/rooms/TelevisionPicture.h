#pragma once
// The living room's television picture: a sprite of "tv1.png" that flickers for ever between "tv1.png" and
// "tv2.png" at 0.05 s per frame (a frame animation). It is its own file because the engine's frame
// animation class and the skeleton runtime's animation class share one name, so their headers cannot meet
// in one source file. Game thread only.
#include "platform/engine/Sprite.h"

class TelevisionPicture : public eng::Sprite {
public:
    // A new flickering picture (autoreleased), shown; nullptr when "tv1.png" cannot be loaded.
    static TelevisionPicture* create();
    bool init() override;
};

#pragma once
#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/PartLook.h"

namespace assetgen {

// Paints one skeleton region (w × h pixels) so the character reads as a character: body parts as soft shapes in
// their colour, eyes white with dark pupils, clothes with their own colours and patterns. Any thread.
Canvas paintPart(const PartLook& look, int w, int h);

} // namespace assetgen

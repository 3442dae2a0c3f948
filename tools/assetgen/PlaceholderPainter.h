#pragma once
#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/ImageTable.h"
#include "tools/assetgen/TextRenderer.h"

#include <string>

namespace assetgen {

// Draws one placeholder picture for an image of images.tsv: a shape in a colour derived from the file name (or
// the spec's color option), a darker outline and the name written on it, in the look its style names. Returns
// false with a message in `error` for an unknown style. Any thread.
bool paintPlaceholder(const ImageSpec& spec, TextRenderer& text, Canvas& out, std::string& error);

} // namespace assetgen

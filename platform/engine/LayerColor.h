#pragma once
#include "platform/base/Color.h"
#include "platform/engine/Layer.h"
#include "platform/render/BlendFunc.h"

namespace eng {

// A layer filled with one colour; the colour's alpha is the layer's opacity. The fill is drawn by the
// renderer (see draw); this class keeps the geometry and colour.
class LayerColor : public Layer {
public:
    // A transparent black, window-sized layer (autoreleased).
    static LayerColor* create();
    // A window-sized layer of `color` (autoreleased).
    static LayerColor* create(const Color4B& color);
    // A `width` × `height` layer of `color` (autoreleased).
    static LayerColor* create(const Color4B& color, float width, float height);

    bool init() override;
    bool initWithColor(const Color4B& color);
    bool initWithColor(const Color4B& color, float width, float height);
    LayerColor();

    // The fill colour with the displayed opacity as alpha.
    Color4B getFillColor() const;
    // Resize helpers.
    void changeWidth(float width);
    void changeHeight(float height);
    void changeWidthAndHeight(float width, float height);

    // How the fill blends with what is below (default straight alpha).
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    BlendFunc blend_ = BlendFunc::ALPHA_NON_PREMULTIPLIED;
};

} // namespace eng

/*
 * Fills a rectangle with one colour. The create and init variants end in the three-argument
 * initWithColor, which stores the colour as the node's own colour and opacity; draw reads back the
 * displayed values, so tints and fades that reach the node also change the fill.
 */
#include "platform/engine/LayerColor.h"

#include "platform/engine/Director.h"
#include "platform/render/Renderer.h"

namespace eng {

LayerColor::LayerColor() = default;

LayerColor* LayerColor::create()
{
    return createAutoreleased<LayerColor>();
}

LayerColor* LayerColor::create(const Color4B& color)
{
    auto* layer = new LayerColor();
    if (!layer->initWithColor(color)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height)
{
    auto* layer = new LayerColor();
    if (!layer->initWithColor(color, width, height)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool LayerColor::init()
{
    return initWithColor(Color4B(0, 0, 0, 0));
}

bool LayerColor::initWithColor(const Color4B& color)
{
    const Size win = Director::getInstance()->getWinSize();
    return initWithColor(color, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height)
{
    // Named with its class because a plain init() would reach the override above, which calls back
    // into this method without end.
    if (!Layer::init())
        return false;
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    // Has to follow Layer::init, which sets the window size and would overwrite this one.
    setContentSize(Size(width, height));
    return true;
}

Color4B LayerColor::getFillColor() const
{
    return Color4B(getDisplayedColor(), getDisplayedOpacity());
}

void LayerColor::changeWidth(float width)
{
    setContentSize(Size(width, getContentSize().height));
}

void LayerColor::changeHeight(float height)
{
    setContentSize(Size(getContentSize().width, height));
}

void LayerColor::changeWidthAndHeight(float width, float height)
{
    setContentSize(Size(width, height));
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& nodeToWorld)
{
    const Size size = getContentSize();
    // An empty or negative size submits no quad.
    if (size.width <= 0 || size.height <= 0)
        return;
    // With no texture, the fill comes from the vertex colours alone.
    renderer.drawQuad(nullptr,
                      Renderer::makeQuad(nodeToWorld, Rect(0, 0, size.width, size.height), 0, 0, 1, 1, getFillColor()),
                      blend_, getGLProgramState());
}

} // namespace eng

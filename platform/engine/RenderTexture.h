#pragma once
#include "platform/base/Color.h"
#include "platform/base/RefPtr.h"
#include "platform/engine/Node.h"

#include <functional>
#include <string>

namespace eng {

class Image;
class RenderTarget;
class Sprite;

// An offscreen picture of `width`×`height` pixels that node trees are drawn into, read back and saved.
// Drawing happens at once (a GL context is made on first use, headless if none): between begin() and end(),
// visit(node) draws `node` with its own transform only (its parent's is ignored) in a space where a point
// (x, y) is pixel (x, y) of the picture, y up. The picture is shown by getSprite(), a child centred on the
// node's origin, flipped vertically, with premultiplied blending. Game thread only.
class RenderTexture : public Node {
public:
    // A transparent picture; nullptr for a size below 1.
    static RenderTexture* create(int width, int height);
    bool initWithWidthAndHeight(int width, int height);
    RenderTexture();
    ~RenderTexture() override;

    // Starts drawing into the picture, keeping what is there. False when there is no GL.
    bool begin();
    // Starts drawing after clearing the picture to (r, g, b, a), each 0..1.
    bool beginWithClear(float r, float g, float b, float a);
    // Stops drawing into the picture (pending draws are flushed).
    void end();
    // Clears the picture (beginWithClear + end).
    void clear(float r, float g, float b, float a);
    // Draws `node` and its subtree into the picture (between begin and end) with the node's own transform.
    void visit(Node* node);
    using Node::visit;

    // The picture as an image, top row first (`flipImage` false: bottom row first). The caller owns the result
    // (not autoreleased: release() it). nullptr when there is no GL.
    Image* newImage(bool flipImage = true);
    // Writes the picture to `<writable path>/<fileName>`: PNG for ".png", JPEG for ".jpg"/".jpeg", others JPEG;
    // RGB only when `isRGBA` is false; replaces an existing file. Then runs `callback(this, fullPath)` when
    // given. False (logged) when the file cannot be written.
    bool saveToFile(const std::string& fileName, bool isRGBA = true,
                    std::function<void(RenderTexture*, const std::string&)> callback = nullptr);

    // The sprite showing the picture (a child of this node).
    Sprite* getSprite() const { return sprite_; }
    // The offscreen target.
    RenderTarget* getRenderTarget() const { return target_.get(); }

private:
    RefPtr<RenderTarget> target_;
    Sprite* sprite_ = nullptr; // a child
    bool drawing_ = false;
};

} // namespace eng

#pragma once
#include "platform/base/RefPtr.h"
#include "platform/engine/Node.h"

#include <string>

namespace eng {

class Texture2D;

// A node that holds sprites of one texture, so a screen full of tiles of one image draws as one batch.
// Children are Sprites showing the batch's texture; any other child (another texture, no texture, a node
// that is not a sprite) is refused with one log line. Children are drawn in child order, each with its own
// transform; the renderer joins consecutive quads of one texture into one draw. Lookups by tag and name
// are the node's. Game thread only.
class SpriteBatchNode : public Node {
public:
    // A batch of the image `imageFile` (looked up through the asset search paths) for about `capacity`
    // children (a hint: more may be added). nullptr, with one log line naming the file, when the image is
    // missing or cannot be loaded.
    static SpriteBatchNode* create(const std::string& imageFile, int capacity);
    // A batch of `texture` (retained); nullptr for a null texture.
    static SpriteBatchNode* createWithTexture(Texture2D* texture, int capacity);

    bool initWithFile(const std::string& imageFile, int capacity);
    bool initWithTexture(Texture2D* texture, int capacity);

    // The texture every child shows.
    Texture2D* getTexture() const { return texture_.get(); }

    // As Node::addChild, but only for a Sprite of this batch's texture; anything else is logged and ignored.
    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;

private:
    // True when `child` may join; logs the refusal otherwise.
    bool accepts(const Node* child) const;

    RefPtr<Texture2D> texture_;
};

} // namespace eng

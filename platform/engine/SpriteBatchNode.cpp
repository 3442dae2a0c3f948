/*
 * Groups sprites that share one texture under a single node. Creation resolves an image or takes a
 * texture, and the node holds on to it as the reference against which children are compared. Every
 * addChild overload first asks the same check and forwards to Node only if it agrees, so a refused
 * child leaves the batch unchanged.
 */
#include "platform/engine/SpriteBatchNode.h"

#include "platform/base/Log.h"
#include "platform/engine/Sprite.h"
#include "platform/files/FileUtils.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureCache.h"

#include <new>

namespace eng {
namespace {

// A batch whose `init` fails is deleted before it ever reaches the autorelease pool, and the
// caller gets nullptr.
template <typename Init>
SpriteBatchNode* makeBatch(Init&& init)
{
    auto* batch = new (std::nothrow) SpriteBatchNode();
    if (batch && init(*batch)) {
        batch->autorelease();
        return batch;
    }
    delete batch;
    return nullptr;
}

} // namespace

SpriteBatchNode* SpriteBatchNode::create(const std::string& imageFile, int capacity)
{
    return makeBatch([&](SpriteBatchNode& b) { return b.initWithFile(imageFile, capacity); });
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, int capacity)
{
    return makeBatch([&](SpriteBatchNode& b) { return b.initWithTexture(texture, capacity); });
}

bool SpriteBatchNode::initWithFile(const std::string& imageFile, int capacity)
{
    const std::string full = imageFile.empty() ? std::string() : FileUtils::getInstance()->fullPathForFilename(imageFile);
    if (full.empty()) {
        logTagged(LogPriority::Warn, "sprite", "SpriteBatchNode: image not found: \"%s\"", imageFile.c_str());
        return false;
    }
    // The cache logs an image it finds but cannot decode.
    return initWithTexture(TextureCache::getInstance()->addImage(full), capacity);
}

bool SpriteBatchNode::initWithTexture(Texture2D* texture, int capacity)
{
    // The null check also serves initWithFile, which passes on the cache's result without testing
    // it.
    if (!texture || !Node::init())
        return false;
    texture_.reset(texture);
    (void)capacity; // the children's vector grows as they come; nothing is preallocated
    return true;
}

bool SpriteBatchNode::accepts(const Node* child) const
{
    // Letting null through leaves its handling to Node and avoids a second log line.
    if (!child)
        return true; // Node::addChild logs a null child
    const auto* sprite = dynamic_cast<const Sprite*>(child);
    if (!sprite) {
        log("SpriteBatchNode::addChild: only sprites can join a sprite batch, ignored");
        return false;
    }
    // Compares the texture objects, not their contents, and only at the time of adding. A sprite
    // without an image has a null texture and is refused here too, since a successfully
    // initialized batch has one.
    if (sprite->getTexture() != texture_.get()) {
        log("SpriteBatchNode::addChild: the sprite shows another texture than its batch, ignored");
        return false;
    }
    return true;
}

void SpriteBatchNode::addChild(Node* child)
{
    if (accepts(child))
        Node::addChild(child);
}

void SpriteBatchNode::addChild(Node* child, int localZOrder)
{
    if (accepts(child))
        Node::addChild(child, localZOrder);
}

void SpriteBatchNode::addChild(Node* child, int localZOrder, int tag)
{
    if (accepts(child))
        Node::addChild(child, localZOrder, tag);
}

void SpriteBatchNode::addChild(Node* child, int localZOrder, const std::string& name)
{
    if (accepts(child))
        Node::addChild(child, localZOrder, name);
}

} // namespace eng

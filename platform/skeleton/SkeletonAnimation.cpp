/*
 * Node that plays animations on a skeleton and draws it. Each update advances the animation state,
 * lets it pose the skeleton and recomputes the world matrices; draw and getBoundingBox then read
 * those matrices. Most other methods forward to the skeleton or the state, which exist only after
 * a successful init, so none of them may be called before it.
 */
#include "platform/skeleton/SkeletonAnimation.h"

#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "platform/skeleton/RegionAttachment.h"
#include "platform/skeleton/SkeletonDataCache.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {
namespace {

uint8_t toByte(float unit)
{
    return uint8_t(std::lround(std::clamp(unit, 0.f, 1.f) * 255.f));
}

} // namespace

SkeletonAnimation* SkeletonAnimation::createWithJsonFile(const std::string& jsonFile, const std::string& atlasFile,
                                                         float scale)
{
    return createAutoreleased<SkeletonAnimation>(jsonFile, atlasFile, scale);
}

SkeletonAnimation* SkeletonAnimation::createWithData(SkeletonData* data)
{
    return createAutoreleased<SkeletonAnimation>(data);
}

bool SkeletonAnimation::init(const std::string& jsonFile, const std::string& atlasFile, float scale)
{
    return initWithJsonFile(jsonFile, atlasFile, scale);
}

bool SkeletonAnimation::init(SkeletonData* data)
{
    return initWithData(data);
}

bool SkeletonAnimation::initWithJsonFile(const std::string& jsonFile, const std::string& atlasFile, float scale)
{
    // A null result from the cache is turned into a failed init by initWithData.
    return initWithData(SkeletonDataCache::getInstance()->get(jsonFile, atlasFile, scale));
}

bool SkeletonAnimation::initWithData(SkeletonData* data)
{
    // Data is checked first because the Skeleton constructor dereferences it at once.
    if (!data || !Node::init())
        return false;
    skeleton_ = std::make_unique<Skeleton>(data);
    state_ = std::make_unique<AnimationState>(data);
    return true;
}

TrackEntry* SkeletonAnimation::setAnimation(int track, const std::string& name, bool loop)
{
    // The state is not given the skeleton here; the pose changes when update applies the state.
    return state_->setAnimation(track, name, loop);
}

TrackEntry* SkeletonAnimation::addAnimation(int track, const std::string& name, bool loop, float delay)
{
    return state_->addAnimation(track, name, loop, delay);
}

void SkeletonAnimation::clearTrack(int track)
{
    state_->clearTrack(track);
}

void SkeletonAnimation::clearTracks()
{
    state_->clearTracks();
}

TrackEntry* SkeletonAnimation::getCurrent(int track) const
{
    return state_->getCurrent(track);
}

const AnimationClip* SkeletonAnimation::findAnimation(const std::string& name) const
{
    return skeleton_->getData()->findAnimation(name);
}

Bone* SkeletonAnimation::findBone(const std::string& name) const
{
    return skeleton_->findBone(name);
}

Slot* SkeletonAnimation::findSlot(const std::string& name) const
{
    return skeleton_->findSlot(name);
}

bool SkeletonAnimation::setAttachment(const std::string& slotName, const std::string& attachmentName)
{
    // Lasts until something else sets the slot; an attachment timeline applied for that slot
    // during a later update replaces it.
    return skeleton_->setAttachment(slotName, attachmentName);
}

bool SkeletonAnimation::setSkin(const std::string& skinName)
{
    return skeleton_->setSkin(skinName);
}

void SkeletonAnimation::setToSetupPose()
{
    // Resets bones' local values only, so world positions keep the old pose until the next
    // updateWorldTransform or update.
    skeleton_->setToSetupPose();
}

void SkeletonAnimation::setBonesToSetupPose()
{
    skeleton_->setBonesToSetupPose();
}

void SkeletonAnimation::setSlotsToSetupPose()
{
    skeleton_->setSlotsToSetupPose();
}

void SkeletonAnimation::updateWorldTransform()
{
    skeleton_->updateWorldTransform();
}

void SkeletonAnimation::onEnter()
{
    Node::onEnter();
    scheduleUpdate();
}

void SkeletonAnimation::onExit()
{
    // Undoes onEnter in reverse order, so the update is unscheduled before the base class leaves.
    unscheduleUpdate();
    Node::onExit();
}

void SkeletonAnimation::update(float dt)
{
    // The order matters: time advances, the state writes local values, then world matrices are
    // built from them. Building them before apply would leave the drawn pose one update behind. A
    // timeScale_ of 0.5 turns a dt of 0.02 into 0.01.
    state_->update(dt * timeScale_);
    state_->apply(*skeleton_);
    skeleton_->updateWorldTransform();
}

Rect SkeletonAnimation::getBoundingBox() const
{
    // The limits start inside out so that the first corner replaces both the minimum and the
    // maximum.
    float minX = std::numeric_limits<float>::max(), minY = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    bool any = false;
    float vertices[8];
    for (Slot* slot : skeleton_->getDrawOrder()) {
        // The cast also gives null for an empty slot, so this one test skips slots showing nothing
        // and attachments of other kinds.
        const auto* region = dynamic_cast<const RegionAttachment*>(slot->getAttachment());
        if (!region)
            continue;
        region->computeWorldVertices(slot->getBone(), vertices);
        for (int i = 0; i < 8; i += 2) {
            // Scaling comes before the comparison so a mirrored node still gets a positive size:
            // corners at 10 and 30 with scale -1 become -10 and -30, giving a minimum of -30 and a
            // width of 20.
            const float x = vertices[i] * getScaleX(), y = vertices[i + 1] * getScaleY();
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
        any = true;
    }
    const Vec2& p = getPosition();
    // Without a quad the limits still hold their starting extremes, so an empty rectangle at the
    // node's position is returned instead.
    if (!any)
        return Rect(p.x, p.y, 0, 0);
    return Rect(p.x + minX, p.y + minY, maxX - minX, maxY - minY);
}

void SkeletonAnimation::draw(Renderer& renderer, const AffineTransform& nodeToWorld)
{
    const Color3B& nodeColor = getColor();
    const Color4F& skeletonColor = skeleton_->getColor();
    // Node and skeleton tints are the same for every slot, so they are combined once, with the
    // node's bytes brought to 0..1 first.
    const float nodeR = nodeColor.r / 255.f * skeletonColor.r;
    const float nodeG = nodeColor.g / 255.f * skeletonColor.g;
    const float nodeB = nodeColor.b / 255.f * skeletonColor.b;
    const float nodeA = getDisplayedOpacity() / 255.f * skeletonColor.a;
    float vertices[8];
    // Quads are submitted in draw order, so later slots land on top of earlier ones.
    for (Slot* slot : skeleton_->getDrawOrder()) {
        const auto* region = dynamic_cast<const RegionAttachment*>(slot->getAttachment());
        if (!region)
            continue;
        Texture2D* texture = region->getTexture();
        const Color4F& slotColor = slot->getColor();
        const Color4F& tint = region->getColor();
        // Opacities multiply: a combined node value of 0.5, a slot at 0.5 and an opaque tint give
        // 0.25, stored as 64. At zero or below the quad is skipped before its vertices are
        // computed.
        const float alpha = nodeA * slotColor.a * tint.a;
        if (!texture || alpha <= 0)
            continue;
        const Color4B color(toByte(nodeR * slotColor.r * tint.r), toByte(nodeG * slotColor.g * tint.g),
                            toByte(nodeB * slotColor.b * tint.b), toByte(alpha));
        region->computeWorldVertices(slot->getBone(), vertices);
        const auto& uvs = region->getUVs();
        // Positions and texture coordinates share the Corner order, so corner c sits at c * 2 and
        // c * 2 + 1 in both arrays; TopRight, being 2, reads entries 4 and 5. The bone's matrix
        // has already brought the point into skeleton space, and nodeToWorld takes it the rest of
        // the way.
        auto corner = [&](RegionAttachment::Corner c) {
            V2F_C4B_T2F v;
            const Vec2 world = nodeToWorld.apply(Vec2(vertices[c * 2], vertices[c * 2 + 1]));
            v.x = world.x;
            v.y = world.y;
            v.color = color;
            v.u = uvs[c * 2];
            v.v = uvs[c * 2 + 1];
            return v;
        };
        V2F_C4B_T2F_Quad quad;
        quad.bl = corner(RegionAttachment::BottomLeft);
        quad.br = corner(RegionAttachment::BottomRight);
        quad.tl = corner(RegionAttachment::TopLeft);
        quad.tr = corner(RegionAttachment::TopRight);
        // Chosen per quad, since slots can show regions from different textures.
        const BlendFunc blend =
            texture->hasPremultipliedAlpha() ? BlendFunc::ALPHA_PREMULTIPLIED : BlendFunc::ALPHA_NON_PREMULTIPLIED;
        renderer.drawQuad(texture, quad, blend, getGLProgramState());
    }
}

} // namespace eng

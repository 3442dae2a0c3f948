#pragma once
#include "platform/engine/Node.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"

#include <memory>
#include <string>

namespace eng {

class Renderer;

// The node that shows an animated skeleton. Its space is the skeleton's space (bone world positions
// are node-local points). While it is in the running scene it updates once per frame at priority 0:
// tracks advance, the pose is applied, world transforms are recomputed. Game thread only.
class SkeletonAnimation : public Node {
public:
    // Loads the atlas and the skeleton data (positions and sizes × `scale`) and makes a node in the
    // set-up pose with world transforms computed. nullptr (one log line naming the file and the
    // problem) when either file is missing or malformed.
    static SkeletonAnimation* createWithJsonFile(const std::string& jsonFile, const std::string& atlasFile,
                                                 float scale = 1);
    // A node for already loaded data (retained); nullptr when `data` is null.
    static SkeletonAnimation* createWithData(SkeletonData* data);

    // The initialisers behind the factories (init overloads serve createAutoreleased); false on failure.
    bool initWithJsonFile(const std::string& jsonFile, const std::string& atlasFile, float scale);
    bool initWithData(SkeletonData* data);
    bool init(const std::string& jsonFile, const std::string& atlasFile, float scale);
    bool init(SkeletonData* data);
    using Node::init;

    // --- tracks (see AnimationState) ---

    // Plays `name` now on `track`, dropping what was queued; nullptr and "Animation not found: NAME"
    // when the skeleton has no such animation (nothing changes then).
    TrackEntry* setAnimation(int track, const std::string& name, bool loop);
    // Queues `name` on `track` after its last entry (see AnimationState::addAnimation); nullptr and the
    // same log line for an unknown name.
    TrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay = 0);
    // Empties the track; the pose stays as it is.
    void clearTrack(int track = 0);
    // Empties every track.
    void clearTracks();
    // The entry playing on `track`, or nullptr.
    TrackEntry* getCurrent(int track = 0) const;
    // The first animation of exactly that name, or nullptr.
    const AnimationClip* findAnimation(const std::string& name) const;
    // Multiplies the dt of every update; 1 by default.
    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }

    // --- skeleton ---

    Skeleton* getSkeleton() const { return skeleton_.get(); }
    AnimationState* getState() const { return state_.get(); }
    // First bone / slot of exactly that name, or nullptr.
    Bone* findBone(const std::string& name) const;
    Slot* findSlot(const std::string& name) const;
    // Shows the named attachment in the named slot (empty name: nothing); false when either is unknown.
    bool setAttachment(const std::string& slotName, const std::string& attachmentName);
    // Uses the named skin; false when there is none.
    bool setSkin(const std::string& skinName);
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    // Recomputes the bones' world transforms now (after editing local values outside the update).
    void updateWorldTransform();

    // --- node ---

    // Starts the per-frame update (priority 0).
    void onEnter() override;
    // Stops the per-frame update.
    void onExit() override;
    // Advances the tracks by dt × time scale, applies them and recomputes world transforms.
    void update(float dt) override;
    // The box of every slot's current region attachment as last posed, × the node's scale, moved by the
    // node's position (rotation, skew, anchor and parents are ignored). No attachments: a zero-size box
    // at the position.
    Rect getBoundingBox() const override;
    // Draws each slot with a picture, in draw order, as a textured quad tinted by node colour × displayed
    // opacity × skeleton colour × slot colour × attachment colour.
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    float timeScale_ = 1;
};

} // namespace eng

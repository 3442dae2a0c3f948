#pragma once
#include "platform/base/Ref.h"
#include "platform/base/RefPtr.h"

#include <string>
#include <vector>

namespace eng {

class AnimationFrame;
class SpriteFrame;

// The data of a frame animation (what Animate plays): frames with delay units, the seconds per unit, the
// number of loops and whether the sprite gets its original frame back at the end. One loop lasts
// total units × delay per unit.
class Animation : public Ref {
public:
    // An empty animation: no frames, delay 0, 1 loop, no restore.
    static Animation* create();
    // Frames of one unit each; nullptr when a frame is nullptr.
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit = 0,
                                             unsigned int loops = 1);
    // Frames with their own delay units; nullptr when a frame is nullptr.
    static Animation* create(const std::vector<AnimationFrame*>& frames, float delayPerUnit,
                             unsigned int loops = 1);
    // Sets up an empty animation; true.
    bool init();
    // Takes the frames (retained); false, logged, when a frame is nullptr.
    bool init(const std::vector<AnimationFrame*>& frames, float delayPerUnit, unsigned int loops);

    // Appends `frame` (retained) lasting one unit; null is ignored.
    void addSpriteFrame(SpriteFrame* frame);
    // Appends a frame of the whole image `filename` (found like Sprite::create finds it) lasting one unit;
    // logs and adds nothing when the image cannot be loaded. A PNG not cached yet is decoded only while an
    // Animate is about to show it (TextureCache::addImageOnDemand).
    void addSpriteFrameWithFile(const std::string& filename);

    // The frames in play order.
    const std::vector<RefPtr<AnimationFrame>>& getFrames() const { return frames_; }
    // Sum of the frames' delay units.
    float getTotalDelayUnits() const { return totalDelayUnits_; }
    // Seconds per delay unit.
    float getDelayPerUnit() const { return delayPerUnit_; }
    // Sets the seconds per delay unit (read when an Animate is created).
    void setDelayPerUnit(float seconds) { delayPerUnit_ = seconds; }
    // Seconds of one loop.
    float getDuration() const { return totalDelayUnits_ * delayPerUnit_; }
    // How many times Animate plays the frames (read when an Animate is created).
    unsigned int getLoops() const { return loops_; }
    void setLoops(unsigned int loops) { loops_ = loops; }
    // When true, Animate puts the sprite's original frame back when it stops at its end (default false).
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
    // Sets the restore flag described above.
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }

    // A copy sharing the frames' sprite frames (autoreleased).
    Animation* clone() const;

    // Use create(); public for the factory.
    Animation();
    ~Animation() override;

private:
    std::vector<RefPtr<AnimationFrame>> frames_;
    float totalDelayUnits_ = 0;
    float delayPerUnit_ = 0;
    unsigned int loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

} // namespace eng

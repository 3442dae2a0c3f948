#pragma once
#include "platform/base/RefPtr.h"
#include "platform/engine/ActionInterval.h"

#include <vector>

namespace eng {

class Animation;
class SpriteFrame;
class Texture2D;

// Plays a frame animation on a Sprite (on other nodes it does nothing): duration = one loop × loops.
// Frame i shows once the loop's normalized time reaches its start (the units before it / all units); one
// update may pass several frames, the last one wins. At its natural end (stop), an animation set to
// restore the original frame puts back the frame the sprite showed at the start; removal does not.
// While it runs it wants the pictures of the frame shown and of the next kFramesAhead (wrapping round to
// the first), so on-demand pictures (Animation::addSpriteFrameWithFile) decode ahead of their turn and
// give their pixels back once passed; the wish ends when the Animate is destroyed.
class Animate : public ActionInterval {
public:
    // Frames decoded ahead of the one shown.
    static constexpr std::size_t kFramesAhead = 2;

    // Plays `animation` (retained); nullptr when it is nullptr.
    static Animate* create(Animation* animation);
    bool init(Animation* animation);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Animate* clone() const override;
    // The frames in reverse order with the same delays, loops and restore flag.
    Animate* reverse() const override;

    // The animation played.
    Animation* getAnimation() const { return animation_.get(); }
    // Index of the frame shown last, or -1 before the first.
    int getCurrentFrameIndex() const { return currentFrame_; }
    // The pictures it wants decoded now (the shown frame's first; a picture twice in the window is here
    // twice).
    const std::vector<RefPtr<Texture2D>>& getWantedTextures() const { return wanted_; }

    // Use create(); public for the factory.
    Animate();
    ~Animate() override;

private:
    // Wants the pictures of frames `first` to `first + kFramesAhead`, then takes back the former wishes.
    void wantFrom(std::size_t first);
    void unwantAll();

    RefPtr<Animation> animation_;
    std::vector<RefPtr<Texture2D>> wanted_;
    std::vector<float> splitTimes_;
    RefPtr<SpriteFrame> originalFrame_;
    std::size_t nextFrame_ = 0;
    int currentFrame_ = -1;
    unsigned int executedLoops_ = 0;
};

} // namespace eng

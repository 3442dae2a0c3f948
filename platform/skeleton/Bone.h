#pragma once
#include "platform/base/Vec2.h"
#include "platform/skeleton/BoneData.h"

namespace eng {

class Skeleton;

// A posed bone: local values that animations and the game set, and the world transform (in the
// skeleton's space, y up) that `Skeleton::updateWorldTransform` derives from them, parents first.
// World values change only in that update: edit local values, then update, then read. Game thread only.
class Bone {
public:
    // A bone in its set-up pose; `parent` must outlive it (the skeleton owns both).
    Bone(const BoneData& data, Skeleton& skeleton, Bone* parent);
    Bone(const Bone&) = delete;
    Bone& operator=(const Bone&) = delete;

    // The set-up values from the file.
    const BoneData& getData() const { return data_; }
    // The bone's name from the file.
    const std::string& getName() const { return data_.name; }
    // The parent bone, or nullptr for a root.
    Bone* getParent() const { return parent_; }

    // Local values: position in the parent's frame, rotation, and scale along the bone's own axes.
    float getX() const { return x_; }
    void setX(float x) { x_ = x; }
    float getY() const { return y_; }
    void setY(float y) { y_ = y; }
    // Rotation relative to the parent, degrees counter-clockwise.
    float getRotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    float getScaleX() const { return scaleX_; }
    void setScaleX(float s) { scaleX_ = s; }
    float getScaleY() const { return scaleY_; }
    void setScaleY(float s) { scaleY_ = s; }
    // Puts the local values back to the set-up values.
    void setToSetupPose();

    // Recomputes the world transform from the local values and the parent's world transform (which
    // must be current).
    void updateWorldTransform();

    // World matrix [a b; c d]: world = (a·x + b·y + worldX, c·x + d·y + worldY) for a bone-local (x, y).
    float getA() const { return a_; }
    float getB() const { return b_; }
    float getC() const { return c_; }
    float getD() const { return d_; }
    float getWorldX() const { return worldX_; }
    float getWorldY() const { return worldY_; }
    // The bone's origin in skeleton space.
    Vec2 getWorldPosition() const { return {worldX_, worldY_}; }
    // Direction of the bone's local x axis in skeleton space, degrees counter-clockwise.
    float getWorldRotationX() const;
    // Direction of the bone's local y axis in skeleton space, degrees counter-clockwise.
    float getWorldRotationY() const;
    // Length of the bone's local x axis in skeleton space (the accumulated x scale).
    float getWorldScaleX() const;
    // Length of the bone's local y axis in skeleton space.
    float getWorldScaleY() const;
    // A point in the bone's frame mapped to skeleton space.
    Vec2 localToWorld(const Vec2& local) const;
    // A skeleton-space point mapped into the bone's frame; a degenerate (zero-scale) bone maps every
    // point to its origin.
    Vec2 worldToLocal(const Vec2& world) const;

private:
    const BoneData& data_;
    Skeleton& skeleton_;
    Bone* parent_;
    float x_ = 0, y_ = 0, rotation_ = 0, scaleX_ = 1, scaleY_ = 1;
    float a_ = 1, b_ = 0, c_ = 0, d_ = 1, worldX_ = 0, worldY_ = 0;
};

} // namespace eng

/*
 * Turns a bone's local position, rotation and scale into a 2×2 matrix plus an origin, and maps
 * points through it in both directions. The world getters and point mappings read only the stored
 * matrix, so they show the last updateWorldTransform call and not later setter calls. A parent has
 * to be updated before its children.
 */
#include "platform/skeleton/Bone.h"

#include "platform/skeleton/Skeleton.h"

#include <cmath>
#include <numbers>

namespace eng {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.f;
constexpr float kRadToDeg = 180.f / std::numbers::pi_v<float>;

} // namespace

Bone::Bone(const BoneData& data, Skeleton& skeleton, Bone* parent) : data_(data), skeleton_(skeleton), parent_(parent)
{
    setToSetupPose();
}

void Bone::setToSetupPose()
{
    x_ = data_.x;
    y_ = data_.y;
    rotation_ = data_.rotation;
    scaleX_ = data_.scaleX;
    scaleY_ = data_.scaleY;
}

void Bone::updateWorldTransform()
{
    const float r = rotation_ * kDegToRad;
    const float cos = std::cos(r), sin = std::sin(r);
    const float la = cos * scaleX_, lb = -sin * scaleY_;
    const float lc = sin * scaleX_, ld = cos * scaleY_;
    // The skeleton's own position is added only at a root; descendants inherit it through their
    // parent's world origin.
    if (!parent_) {
        a_ = la, b_ = lb, c_ = lc, d_ = ld;
        worldX_ = x_ + skeleton_.getX();
        worldY_ = y_ + skeleton_.getY();
        return;
    }
    const Bone& p = *parent_;
    // The local position goes through the parent's matrix: under an unscaled parent at the origin
    // turned 90°, a child at (10, 0) lands at (0, 10).
    worldX_ = p.a_ * x_ + p.b_ * y_ + p.worldX_;
    worldY_ = p.c_ * x_ + p.d_ * y_ + p.worldY_;
    a_ = p.a_ * la + p.b_ * lc;
    b_ = p.a_ * lb + p.b_ * ld;
    c_ = p.c_ * la + p.d_ * lc;
    d_ = p.c_ * lb + p.d_ * ld;
}

float Bone::getWorldRotationX() const
{
    return std::atan2(c_, a_) * kRadToDeg;
}

float Bone::getWorldRotationY() const
{
    return std::atan2(d_, b_) * kRadToDeg;
}

float Bone::getWorldScaleX() const
{
    return std::sqrt(a_ * a_ + c_ * c_);
}

float Bone::getWorldScaleY() const
{
    return std::sqrt(b_ * b_ + d_ * d_);
}

Vec2 Bone::localToWorld(const Vec2& local) const
{
    return {a_ * local.x + b_ * local.y + worldX_, c_ * local.x + d_ * local.y + worldY_};
}

Vec2 Bone::worldToLocal(const Vec2& world) const
{
    const float det = a_ * d_ - b_ * c_;
    if (det == 0)
        return {};
    // Undoes localToWorld in reverse order: the origin comes off first, then the inverse matrix [d
    // -b; -c a] / det is applied.
    const float x = world.x - worldX_, y = world.y - worldY_;
    return {(x * d_ - y * b_) / det, (y * a_ - x * c_) / det};
}

} // namespace eng

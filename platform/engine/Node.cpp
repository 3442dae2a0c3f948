/*
 * Keeps a tree of nodes, each with its own geometry, tint and sorted children, and forwards
 * actions, timers and listeners to engine objects cached by the constructor. Geometry setters only
 * raise a dirty flag; getNodeToParentTransform() rebuilds the cached matrix on demand, and the
 * conversions, the bounding box and visit() build on it. Adding a child goes through
 * insertChild(), which keeps the order that visit() draws in. Displayed opacity and colour are
 * pushed down the tree when a value changes, not looked up when drawing. Enter, exit and cleanup
 * walk snapshots of the children, because callbacks may change the list, and running_ decides
 * whether new timers start paused.
 */
#include "platform/engine/Node.h"

#include "platform/base/Log.h"
#include "platform/engine/ActionManager.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Touch.h"
#include "platform/render/GLProgramState.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {
namespace {

// Every add and z change takes the next stamp, so equal z keeps the order of arrival.
uint64_t nextArrivalStamp()
{
    // The first stamp handed out is 1, so a node whose stamp is still 0 has never been added or
    // had its z changed. The counter is shared by the whole process and has no lock, so it relies
    // on the game-thread rule.
    static uint64_t stamp = 0;
    return ++stamp;
}

// Sine and cosine of an angle in degrees, exact at multiples of 90 so right angles map points exactly.
void sinCosDegrees(double degrees, double& s, double& c)
{
    // Folds the angle into 0..360 so that negative and multi-turn angles reach the exact cases:
    // -90 becomes 270 and 450 becomes 90. Without those cases cos(90°) would come out near 6e-17
    // instead of 0.
    double r = std::fmod(degrees, 360.0);
    if (r < 0)
        r += 360.0;
    if (r == 0) { s = 0; c = 1; return; }
    if (r == 90) { s = 1; c = 0; return; }
    if (r == 180) { s = 0; c = -1; return; }
    if (r == 270) { s = -1; c = 0; return; }
    const double radians = degrees * std::numbers::pi / 180.0;
    s = std::sin(radians);
    c = std::cos(radians);
}

// Unlike sinCosDegrees(), only 0 is exact here. A skew of 90 gives a huge finite number, because
// pi/2 has no exact double.
double tanDegrees(double degrees)
{
    return degrees == 0 ? 0.0 : std::tan(degrees * std::numbers::pi / 180.0);
}

// Float noise from the inputs would otherwise leave e.g. 602.99998 where the maths says 603, and a button
// whose box is a single point could never be hit.
float snap(double v)
{
    // 602.99998 is 0.00002 away from 603 and becomes 603, while 602.999 is 0.001 away and is kept.
    const double r = std::nearbyint(v);
    return std::fabs(v - r) < 1e-4 ? float(r) : float(v);
}

// Does the sum first and snaps only the result, so rounding never feeds back into the calculation.
Vec2 applySnapped(const AffineTransform& t, const Vec2& p)
{
    return {snap(t.a * p.x + t.c * p.y + t.tx), snap(t.b * p.x + t.d * p.y + t.ty)};
}

// The 2x2 linear part of a node's map without its translation, and its (pseudo-)inverse: a singular map
// (scale 0) gets the Moore-Penrose inverse, so conversions stay finite.
struct Linear {
    double a, b, c, d;

    Linear inverse() const
    {
        // The matrix is x' = a·x + c·y, y' = b·x + d·y, so b and c are the off-diagonal terms that
        // change sign in the inverse.
        const double det = a * d - b * c;
        const double norm = a * a + b * b + c * c + d * d;
        // Only an all-zero map has norm 0; this return keeps the rank-one branch below from
        // dividing by zero.
        if (norm == 0)
            return {0, 0, 0, 0};
        // The determinant is compared with the squared size of the matrix, not with a fixed limit,
        // so a tiny uniform scale still counts as invertible: scale 0.001 gives det 1e-6 against a
        // limit of 2e-18.
        if (std::fabs(det) > 1e-12 * norm)
            return {d / det, -b / det, -c / det, a / det};
        // Rank one: pinv(L) = transpose(L) / |L|^2.
        return {a / norm, c / norm, b / norm, d / norm};
    }
};

} // namespace

Node::Node()
{
    Director* director = Director::getInstance();
    _scheduler = director->getScheduler();
    _actionManager = director->getActionManager();
    _eventDispatcher = director->getEventDispatcher();
}

Node::~Node()
{
    // Children may outlive this node if someone else retains them, so their parent pointer is
    // cleared before the release. They get no exit or cleanup calls from here.
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
    children_.clear();
    // Must happen before the memory goes: the update entry made by scheduleUpdateWithPriority()
    // holds a lambda that captures this node.
    _scheduler->unscheduleAllForTarget(this);
    // Forget any pause state so a later object at this address starts clean.
    _scheduler->resumeTarget(this);
    _eventDispatcher->removeEventListenersForTarget(this);
    if (glProgramState_)
        glProgramState_->release();
}

bool Node::init()
{
    return true;
}

// --- geometry ---

void Node::setPosition(const Vec2& position)
{
    // Like the other geometry setters, this stores the value and marks the matrix stale; several
    // changes in a row cost one rebuild at the next read. A new field that affects the matrix must
    // raise the same flag.
    position_ = position;
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor)
{
    anchorPoint_ = anchor;
    markTransformDirty();
}

Vec2 Node::getAnchorPointInPoints() const
{
    return {float(double(contentSize_.width) * anchorPoint_.x), float(double(contentSize_.height) * anchorPoint_.y)};
}

void Node::setContentSize(const Size& size)
{
    // The matrix depends on the size because the anchor is a fraction of it: with anchor x 0.5,
    // widening from 100 to 200 moves the left edge 50 units left and keeps the anchor in place.
    contentSize_ = size;
    markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore)
{
    ignoreAnchorForPosition_ = ignore;
    markTransformDirty();
}

void Node::setRotation(float degrees)
{
    rotationX_ = rotationY_ = degrees;
    markTransformDirty();
}

void Node::setRotationSkewX(float degrees)
{
    rotationX_ = degrees;
    markTransformDirty();
}

void Node::setRotationSkewY(float degrees)
{
    rotationY_ = degrees;
    markTransformDirty();
}

void Node::setScale(float scale)
{
    scaleX_ = scaleY_ = scaleZ_ = scale;
    markTransformDirty();
}

void Node::setScale(float scaleX, float scaleY)
{
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    markTransformDirty();
}

void Node::setScaleX(float scaleX)
{
    scaleX_ = scaleX;
    markTransformDirty();
}

void Node::setScaleY(float scaleY)
{
    scaleY_ = scaleY;
    markTransformDirty();
}

void Node::setSkewX(float degrees)
{
    skewX_ = degrees;
    markTransformDirty();
}

void Node::setSkewY(float degrees)
{
    skewY_ = degrees;
    markTransformDirty();
}

// Returns the cached matrix unless a setter has marked it stale. The method is const, so the cache
// and its flag are mutable. Example: size 100x50, anchor (0.5, 0.5), position (200, 100) and scale
// 2 give an anchor of (50, 25), a = d = 2 and a translation of (100, 50), so the anchor point maps
// back to (200, 100).
AffineTransform Node::getNodeToParentTransform() const
{
    if (!transformDirty_)
        return nodeToParent_;
    // Map: T(pivot) · R(rotation, clockwise) · S(scale) · K(skew) · T(-anchor), where the pivot is the
    // position, or position + anchor when the position places the bottom-left corner.
    const double ax = double(contentSize_.width) * anchorPoint_.x;
    const double ay = double(contentSize_.height) * anchorPoint_.y;
    double px = position_.x, py = position_.y;
    if (ignoreAnchorForPosition_) {
        px += ax;
        py += ay;
    }
    double sx, cx, sy, cy;
    // The angles are negated because positive means clockwise here, while the sine and cosine
    // formulas turn counter-clockwise. At 90 degrees and scale 1 this gives ra = 0 and rb = -1, so
    // the node's x axis points down.
    sinCosDegrees(-double(rotationX_), sx, cx);
    sinCosDegrees(-double(rotationY_), sy, cy);
    // The y rotation angle turns the x axis and the x angle turns the y axis. With equal angles
    // this is a plain rotation; with different ones the axes are no longer perpendicular.
    const double ra = cy * scaleX_, rb = sy * scaleX_, rc = -sx * scaleY_, rd = cx * scaleY_;
    const double kx = tanDegrees(skewX_), ky = tanDegrees(skewY_);
    AffineTransform t;
    // Multiplies rotation and scale by the skew matrix, whose diagonal is 1 and whose off-diagonal
    // terms are kx and ky. Skew therefore acts on the content before scale and rotation.
    t.a = ra + rc * ky;
    t.b = rb + rd * ky;
    t.c = ra * kx + rc;
    t.d = rb * kx + rd;
    // Picks the translation that sends the anchor exactly to the pivot, whatever the linear part
    // is.
    t.tx = px - (t.a * ax + t.c * ay);
    t.ty = py - (t.b * ax + t.d * ay);
    nodeToParent_ = t;
    transformDirty_ = false;
    return t;
}

AffineTransform Node::getParentToNodeTransform() const
{
    // Inverse of T(pivot) · L · T(-anchor) as T(anchor) · L⁻¹ · T(-pivot): at scale 0 every point maps
    // to the anchor instead of NaN.
    const AffineTransform m = getNodeToParentTransform();
    // The pivot is worked out again from the fields instead of being taken from m, whose
    // translation already has the anchor mixed in. It must match the pivot in
    // getNodeToParentTransform(), or the two maps stop being inverses.
    const double ax = double(contentSize_.width) * anchorPoint_.x;
    const double ay = double(contentSize_.height) * anchorPoint_.y;
    double px = position_.x, py = position_.y;
    if (ignoreAnchorForPosition_) {
        px += ax;
        py += ay;
    }
    const Linear inv = Linear{m.a, m.b, m.c, m.d}.inverse();
    AffineTransform r;
    r.a = inv.a;
    r.b = inv.b;
    r.c = inv.c;
    r.d = inv.d;
    r.tx = ax - (inv.a * px + inv.c * py);
    r.ty = ay - (inv.b * px + inv.d * py);
    return r;
}

AffineTransform Node::getNodeToWorldTransform() const
{
    AffineTransform t = getNodeToParentTransform();
    // Each ancestor's map is applied after the one built so far, so it goes on the left. Nothing
    // is cached across levels; the cost grows with the depth of the node.
    for (const Node* p = parent_; p; p = p->parent_)
        t = p->getNodeToParentTransform().concat(t);
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const
{
    // Reverse order of getNodeToWorldTransform(): the root's inverse has to act on the point
    // first, so each ancestor is appended on the right. Inverting level by level keeps a zero
    // scale in one ancestor from spoiling the others.
    AffineTransform t = getParentToNodeTransform();
    for (const Node* p = parent_; p; p = p->parent_)
        t = t.concat(p->getParentToNodeTransform());
    return t;
}

Rect Node::getBoundingBox() const
{
    const AffineTransform t = getNodeToParentTransform();
    const double w = contentSize_.width, h = contentSize_.height;
    const double xs[4] = {0, w, 0, w}, ys[4] = {0, 0, h, h};
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    // The first corner seeds all four limits, since starting from 0 would wrongly pull the origin
    // into the box. Taking the minimum and maximum also handles flips: width 10 at x = 5 with
    // scale -1 and anchor 0 spans -5 to 5.
    for (int i = 0; i < 4; ++i) {
        const double x = t.a * xs[i] + t.c * ys[i] + t.tx;
        const double y = t.b * xs[i] + t.d * ys[i] + t.ty;
        if (i == 0 || x < x0) x0 = x;
        if (i == 0 || x > x1) x1 = x;
        if (i == 0 || y < y0) y0 = y;
        if (i == 0 || y > y1) y1 = y;
    }
    // Edges are snapped before they are subtracted, so a box with whole-number edges also gets a
    // whole-number size.
    const float minX = snap(x0), minY = snap(y0);
    return Rect(minX, minY, snap(x1) - minX, snap(y1) - minY);
}

// --- conversions ---

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const
{
    return applySnapped(getWorldToNodeTransform(), worldPoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const
{
    AffineTransform t = getWorldToNodeTransform();
    // The anchor is subtracted from the map's translation, not from a finished point, so the
    // snapping sees the final value.
    t.tx -= double(contentSize_.width) * anchorPoint_.x;
    t.ty -= double(contentSize_.height) * anchorPoint_.y;
    return applySnapped(t, worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const
{
    return applySnapped(getNodeToWorldTransform(), nodePoint);
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const
{
    const AffineTransform t = getNodeToWorldTransform();
    // Shifts the point from anchor-relative to node space in double, which is why applySnapped(),
    // taking a float point, is not used here.
    const double x = double(nodePoint.x) + double(contentSize_.width) * anchorPoint_.x;
    const double y = double(nodePoint.y) + double(contentSize_.height) * anchorPoint_.y;
    return {snap(t.a * x + t.c * y + t.tx), snap(t.b * x + t.d * y + t.ty)};
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const
{
    return touch ? convertToNodeSpace(touch->getLocation()) : Vec2();
}

Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const
{
    return touch ? convertToNodeSpaceAR(touch->getLocation()) : Vec2();
}

// --- children ---

void Node::addChild(Node* child)
{
    if (child)
        insertChild(child, child->localZOrder_);
    else
        log("Node::addChild: child is null, ignored");
}

void Node::addChild(Node* child, int localZOrder)
{
    if (child)
        insertChild(child, localZOrder);
    else
        log("Node::addChild: child is null, ignored");
}

void Node::addChild(Node* child, int localZOrder, int tag)
{
    if (!child) {
        log("Node::addChild: child is null, ignored");
        return;
    }
    // Checked before the tag is written, so a refused child keeps its old tag. For an accepted
    // child the tag is set before insertion, so its onEnter() already sees it.
    if (child->parent_ || child == this) {
        insertChild(child, localZOrder); // logs the refusal
        return;
    }
    child->setTag(tag);
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name)
{
    if (!child) {
        log("Node::addChild: child is null, ignored");
        return;
    }
    // Same order as the tag overload: a refused child keeps its name, and an accepted one has the
    // new name before it enters.
    if (child->parent_ || child == this) {
        insertChild(child, localZOrder);
        return;
    }
    child->setName(name);
    insertChild(child, localZOrder);
}

// Expects the child's z to be set, the child to be absent from the vector and the rest to be
// sorted, as the binary search relies on that. With siblings at z -1, 0, 0, 2, a child of z 0 goes
// in at index 3.
void Node::placeChildInOrder(Node* child)
{
    // The child's stamp is the newest, so it goes after every sibling of its z.
    auto pos = std::upper_bound(children_.begin(), children_.end(), child->localZOrder_,
                                [](int z, const Node* n) { return z < n->localZOrder_; });
    children_.insert(pos, child);
}

void Node::insertChild(Node* child, int localZOrder)
{
    if (child == this) {
        log("Node::addChild: a node cannot be its own child, ignored");
        return;
    }
    if (child->parent_) {
        log("Node::addChild: child already has a parent, ignored");
        return;
    }
    // The reference, parent, z, stamp and place in the list are all settled before any callback
    // runs, so onEnter() finds the child fully attached.
    child->retain();
    child->parent_ = this;
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = nextArrivalStamp();
    placeChildInOrder(child);
    // Without cascading the child's displayed value is left as it is.
    if (cascadeOpacity_)
        child->updateDisplayedOpacity(displayedOpacity_);
    if (cascadeColor_)
        child->updateDisplayedColor(displayedColor_);
    if (running_) {
        child->onEnter();
        // While this parent's own transition is still pending, the call is left to its
        // onEnterTransitionDidFinish(), which will reach the child.
        if (transitionFinished_ && child->parent_ == this)
            child->onEnterTransitionDidFinish();
    }
}

Node* Node::getChildByTag(int tag) const
{
    // Untagged children all hold INVALID_TAG, so searching for -1 returns the first of them.
    for (Node* child : children_)
        if (child->tag_ == tag)
            return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const
{
    for (Node* child : children_)
        if (child->name_ == name)
            return child;
    return nullptr;
}

Scene* Node::getScene() const
{
    const Node* root = this;
    while (root->parent_)
        root = root->parent_;
    // The cast yields nullptr when the topmost node is not a Scene, for example in a subtree that
    // has not been added yet.
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

void Node::detachChild(Node* child, bool cleanup)
{
    // Exit and cleanup run while the child is still linked, so its callbacks can still reach the
    // parent and the scene. Only a running parent sends the exit calls, matching the enter calls
    // in insertChild().
    if (running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup)
        child->cleanup();
    // The callbacks above may have removed the child already.
    if (child->parent_ != this)
        return;
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end())
        return;
    children_.erase(it);
    child->parent_ = nullptr;
    child->release();
}

void Node::removeChild(Node* child, bool cleanup)
{
    if (!child || child->parent_ != this)
        return;
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup)
{
    if (Node* child = getChildByTag(tag))
        detachChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup)
{
    if (Node* child = getChildByName(name))
        detachChild(child, cleanup);
}

void Node::removeAllChildren()
{
    removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool cleanup)
{
    // The snapshot holds a reference to each child, so one removed by a sibling's callback stays
    // valid until the loops are done.
    std::vector<RefPtr<Node>> snapshot(children_.begin(), children_.end());
    for (const RefPtr<Node>& child : snapshot) {
        if (child->parent_ != this)
            continue;
        if (running_) {
            child->onExitTransitionDidStart();
            child->onExit();
        }
        if (cleanup)
            child->cleanup();
    }
    // Children added by the callbacks above stay; every snapshot child still here goes.
    std::vector<Node*> removed;
    for (const RefPtr<Node>& child : snapshot) {
        if (child->parent_ == this) {
            child->parent_ = nullptr;
            removed.push_back(child.get());
        }
    }
    // The parent pointer cleared above is the removal mark, so one pass drops all the marked
    // children and keeps the order of those that stay.
    children_.erase(std::remove_if(children_.begin(), children_.end(), [this](Node* n) { return n->parent_ != this; }),
                    children_.end());
    // Gives back the reference taken in insertChild(), after the list no longer mentions the
    // child. The snapshot's own references go at the end of the method.
    for (Node* child : removed)
        child->release();
}

void Node::removeFromParent()
{
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup)
{
    // The parent's release may destroy this node, so nothing may touch its members after this
    // call.
    if (parent_)
        parent_->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int localZOrder)
{
    if (child && child->parent_ == this)
        child->setLocalZOrder(localZOrder);
}

void Node::setLocalZOrder(int localZOrder)
{
    // Because of this return, setting the current z does not bring a node in front of its equals;
    // the stamp and the position stay.
    if (localZOrder == localZOrder_)
        return;
    localZOrder_ = localZOrder;
    orderOfArrival_ = nextArrivalStamp();
    if (parent_) {
        auto& siblings = parent_->children_;
        // The node is taken out before it is placed again: with its new z still at the old index
        // the vector would not be sorted, and the binary search could pick a wrong place.
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
        parent_->placeChildInOrder(this);
    }
}

void Node::setGlobalZOrder(float globalZOrder)
{
    globalZOrder_ = globalZOrder;
}

// --- visibility, colour, opacity ---

void Node::setVisible(bool visible)
{
    visible_ = visible;
}

void Node::setOpacity(uint8_t opacity)
{
    realOpacity_ = opacity;
    // A parent that does not cascade counts as fully opaque, so only the node's own value shows.
    const uint8_t parentOpacity =
        parent_ && parent_->isCascadeOpacityEnabled() ? parent_->getDisplayedOpacity() : uint8_t(255);
    updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity)
{
    // Integer division rounds down: 128 under a parent of 128 gives 16384 / 255 = 64. The largest
    // product gives 255, so the result fits the byte, and a parent value of 255 leaves the real
    // value unchanged.
    displayedOpacity_ = uint8_t(unsigned(realOpacity_) * parentOpacity / 255);
    updateColor();
    if (cascadeOpacity_)
        for (Node* child : children_)
            child->updateDisplayedOpacity(displayedOpacity_);
}

void Node::setCascadeOpacityEnabled(bool enabled)
{
    if (cascadeOpacity_ == enabled)
        return;
    cascadeOpacity_ = enabled;
    if (enabled) {
        // Goes through setOpacity() to recompute from the parent and, with the flag already set,
        // push the result to the children.
        setOpacity(realOpacity_);
    } else {
        // Passing 255 removes this node's influence, so each child goes back to its own real
        // opacity. This node's displayed value does not change.
        for (Node* child : children_)
            child->updateDisplayedOpacity(255);
    }
}

void Node::setColor(const Color3B& color)
{
    realColor_ = color;
    const Color3B parentColor =
        parent_ && parent_->isCascadeColorEnabled() ? parent_->getDisplayedColor() : Color3B::WHITE;
    updateDisplayedColor(parentColor);
}

void Node::updateDisplayedColor(const Color3B& parentColor)
{
    // Each channel is scaled on its own: red 200 under a parent red of 128 gives 25600 / 255 =
    // 100. White as the parent colour changes nothing.
    displayedColor_ = Color3B(uint8_t(unsigned(realColor_.r) * parentColor.r / 255),
                              uint8_t(unsigned(realColor_.g) * parentColor.g / 255),
                              uint8_t(unsigned(realColor_.b) * parentColor.b / 255));
    updateColor();
    if (cascadeColor_)
        for (Node* child : children_)
            child->updateDisplayedColor(displayedColor_);
}

void Node::setCascadeColorEnabled(bool enabled)
{
    if (cascadeColor_ == enabled)
        return;
    cascadeColor_ = enabled;
    if (enabled) {
        setColor(realColor_);
    } else {
        // White is the neutral factor, as 255 is for opacity, so the children return to their real
        // colours.
        for (Node* child : children_)
            child->updateDisplayedColor(Color3B::WHITE);
    }
}

// --- tree life cycle ---

void Node::onEnter()
{
    // Runs before the snapshot, so children added by this callback are entered in the loop below;
    // running_ is still false, so insertChild() does not enter them as well.
    if (onEnterCallback_)
        onEnterCallback_();
    transitionFinished_ = false;
    const std::vector<RefPtr<Node>> snapshot(children_.begin(), children_.end());
    for (const RefPtr<Node>& child : snapshot)
        if (child->parent_ == this)
            child->onEnter();
    // Releases what was added while running_ was false, since such actions and timers start
    // paused.
    resume();
    running_ = true;
}

void Node::onEnterTransitionDidFinish()
{
    // Set before the walk, so a child added by a callback during it gets its own call from
    // insertChild().
    transitionFinished_ = true;
    const std::vector<RefPtr<Node>> snapshot(children_.begin(), children_.end());
    for (const RefPtr<Node>& child : snapshot)
        if (child->parent_ == this)
            child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart()
{
    // The snapshot keeps the children alive during the walk, and the parent check skips any that a
    // callback has moved away.
    const std::vector<RefPtr<Node>> snapshot(children_.begin(), children_.end());
    for (const RefPtr<Node>& child : snapshot)
        if (child->parent_ == this)
            child->onExitTransitionDidStart();
}

void Node::onExit()
{
    if (onExitCallback_)
        onExitCallback_();
    // This node stops before its children are told to exit, the reverse of onEnter(), where the
    // children go first.
    pause();
    running_ = false;
    const std::vector<RefPtr<Node>> snapshot(children_.begin(), children_.end());
    for (const RefPtr<Node>& child : snapshot)
        if (child->parent_ == this)
            child->onExit();
}

void Node::cleanup()
{
    // A call-back cleaning up its own node ends its own action too (after its step): nothing old may
    // resume when the node is added again.
    _actionManager->removeAllActionsFromTarget(this, true);
    _scheduler->unscheduleAllForTarget(this);
    _eventDispatcher->removeEventListenersForTarget(this);
    // Unlike the enter and exit walks there is no parent check, so a child detached during the
    // walk is still cleaned up.
    const std::vector<RefPtr<Node>> snapshot(children_.begin(), children_.end());
    for (const RefPtr<Node>& child : snapshot)
        child->cleanup();
}

void Node::pause()
{
    _scheduler->pauseTarget(this);
    _actionManager->pauseTarget(this);
    _eventDispatcher->pauseEventListenersForTarget(this);
}

void Node::resume()
{
    _scheduler->resumeTarget(this);
    _actionManager->resumeTarget(this);
    _eventDispatcher->resumeEventListenersForTarget(this);
}

// --- actions ---

Action* Node::runAction(Action* action)
{
    if (!action)
        return nullptr;
    // The action starts paused if the node has not entered yet or has been paused. Asking the
    // scheduler alone is enough, because pause() and resume() switch the scheduler and the action
    // manager together.
    _actionManager->addAction(action, this, !running_ || _scheduler->isTargetPaused(this));
    return action;
}

void Node::stopAllActions()
{
    _actionManager->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action)
{
    if (action)
        _actionManager->removeAction(action);
}

void Node::stopActionByTag(int tag)
{
    _actionManager->removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag)
{
    _actionManager->removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const
{
    return _actionManager->getActionByTag(tag, this);
}

std::size_t Node::getNumberOfRunningActions() const
{
    return _actionManager->getNumberOfRunningActionsInTarget(this);
}

// --- scheduling ---

void Node::scheduleUpdate()
{
    scheduleUpdateWithPriority(0);
}

void Node::scheduleUpdateWithPriority(int priority)
{
    // The lambda calls the virtual update(), so a subclass override runs. If scheduled before
    // onEnter(), it waits paused until resume().
    _scheduler->scheduleUpdate(this, priority, !running_, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate()
{
    _scheduler->unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::schedule(const SchedulerFunc& callback, float interval, unsigned repeat, float delay, const std::string& key)
{
    // The other callback overloads end up here. A timer set before the node enters starts paused,
    // and onEnter() sets it going.
    _scheduler->schedule(callback, this, interval, repeat, delay, !running_, key);
}

void Node::schedule(const SchedulerFunc& callback, float interval, const std::string& key)
{
    schedule(callback, interval, Scheduler::REPEAT_FOREVER, 0, key);
}

void Node::schedule(const SchedulerFunc& callback, const std::string& key)
{
    schedule(callback, 0, Scheduler::REPEAT_FOREVER, 0, key);
}

void Node::scheduleOnce(const SchedulerFunc& callback, float delay, const std::string& key)
{
    // A repeat of 0 means no extra calls after the first, so the timer fires once.
    schedule(callback, 0, 0, delay, key);
}

void Node::unschedule(const std::string& key)
{
    _scheduler->unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const
{
    return _scheduler->isScheduled(key, this);
}

void Node::schedule(SEL_SCHEDULE selector, float interval, unsigned repeat, float delay)
{
    // The selector overloads meet here and follow the same rule: paused until the node is running.
    _scheduler->schedule(selector, this, interval, repeat, delay, !running_);
}

void Node::schedule(SEL_SCHEDULE selector, float interval)
{
    schedule(selector, interval, Scheduler::REPEAT_FOREVER, 0);
}

void Node::schedule(SEL_SCHEDULE selector)
{
    schedule(selector, 0, Scheduler::REPEAT_FOREVER, 0);
}

void Node::scheduleOnce(SEL_SCHEDULE selector, float delay)
{
    schedule(selector, 0, 0, delay);
}

void Node::unschedule(SEL_SCHEDULE selector)
{
    _scheduler->unschedule(selector, this);
}

bool Node::isScheduled(SEL_SCHEDULE selector) const
{
    return _scheduler->isScheduled(selector, this);
}

void Node::unscheduleAllCallbacks()
{
    _scheduler->unscheduleAllForTarget(this);
}

// --- drawing ---

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld)
{
    if (!visible_)
        return;
    // The map is passed down the recursion, so each level adds one multiplication instead of
    // walking up the ancestors again.
    const AffineTransform toWorld = parentToWorld.concat(getNodeToParentTransform());
    std::size_t i = 0;
    // Relies on children_ being sorted by z: the loop stops at the first child that is not
    // negative, and the second loop goes on from the same index. With z values -1, 0, 2 the order
    // is child -1, this node, child 0, child 2.
    for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i)
        children_[i]->visit(renderer, toWorld);
    draw(renderer, toWorld);
    for (; i < children_.size(); ++i)
        children_[i]->visit(renderer, toWorld);
}

void Node::draw(Renderer&, const AffineTransform&) {}

void Node::setGLProgramState(GLProgramState* state)
{
    if (state == glProgramState_)
        return;
    // The new state is retained before the old one is released, so it survives even if the old
    // state held the last reference to it.
    if (state)
        state->retain();
    if (glProgramState_)
        glProgramState_->release();
    glProgramState_ = state;
}

} // namespace eng

#pragma once
// The scene-graph node: geometry, children, colour, and the node's share of actions, timers and listeners.
//
// Sections: creation · geometry · children and z order · visibility and colour · tree life cycle
// (enter, exit, cleanup) · actions · scheduling · conversions · drawing.
//
// Everything here is game-thread only.
#include "platform/base/AffineTransform.h"
#include "platform/base/Color.h"
#include "platform/base/Create.h"
#include "platform/base/Rect.h"
#include "platform/base/Ref.h"
#include "platform/base/RefPtr.h"
#include "platform/base/Size.h"
#include "platform/base/Vec2.h"
#include "platform/engine/Scheduler.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng {

class Action;
class ActionManager;
class EventDispatcher;
class GLProgramState;
class Renderer;
class Scene;
class Touch;

class Node : public Ref {
public:
    // The tag every node and action has until one is set.
    static constexpr int INVALID_TAG = -1;

    // --- creation ---

    // A new empty node (autoreleased); never nullptr in practice.
    ENG_CREATE_FUNC(Node)
    // Sets the node up; subclasses call it first. Returns false on failure.
    virtual bool init();
    ~Node() override;

    // --- geometry ---

    // Where the anchor point sits in the parent's space (with ignore-anchor on: where the bottom-left sits).
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    // The anchor as a fraction of the content size (Node: (0,0)); the point the node scales and rotates about.
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    // The anchor in points: (width · ax, height · ay).
    Vec2 getAnchorPointInPoints() const;

    // The untransformed size of the node's content box (Node: zero).
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }

    // When on, the position places the bottom-left corner, not the anchor (scale and rotation still pivot on
    // the anchor). Layer and Scene turn it on.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorForPosition_; }

    // Rotation in degrees, clockwise positive; sets both rotation-skew angles.
    virtual void setRotation(float degrees);
    // The x rotation-skew angle (the rotation when both are equal).
    float getRotation() const { return rotationX_; }
    // The two rotation-skew angles (degrees, clockwise positive), as rotate actions drive them.
    virtual void setRotationSkewX(float degrees);
    virtual void setRotationSkewY(float degrees);
    float getRotationSkewX() const { return rotationX_; }
    float getRotationSkewY() const { return rotationY_; }

    // Scale about the anchor; 0 and negative values are allowed (negative flips).
    virtual void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    // Kept only so scale actions can round-trip a z value; it does not affect a 2D node.
    void setScaleZ(float scaleZ) { scaleZ_ = scaleZ; }
    // The x scale (meaningful as "the scale" only when x and y are equal).
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    float getScaleZ() const { return scaleZ_; }

    // Skew angles in degrees.
    virtual void setSkewX(float degrees);
    virtual void setSkewY(float degrees);
    float getSkewX() const { return skewX_; }
    float getSkewY() const { return skewY_; }

    // The axis-aligned box of the content rectangle (0,0,w,h) in the parent's space, after scale, rotation
    // and skew. A node without content size gives a zero-size box at its anchor's position.
    virtual Rect getBoundingBox() const;

    // Node space (origin at the content box's bottom-left) to the parent's space. Computed in double.
    AffineTransform getNodeToParentTransform() const;
    // The parent's space to node space; singular maps (scale 0) use the pseudo-inverse, never NaN.
    AffineTransform getParentToNodeTransform() const;
    // Node space to the root of the tree (the scene's parent space).
    AffineTransform getNodeToWorldTransform() const;
    // World to node space, built from each ancestor's parent-to-node map (no NaN at scale 0).
    AffineTransform getWorldToNodeTransform() const;

    // --- conversions (results that lie within 1e-4 of a whole number are returned as that number) ---

    // A world point in node space (origin at the content box's bottom-left).
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    // A world point in node space measured from the anchor.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    // A node-space point in world space.
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // A point measured from the anchor, in world space.
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    // The touch's location in node space; (0,0) for a null touch.
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    // The touch's location in node space measured from the anchor; (0,0) for a null touch.
    Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;

    // --- children, z order, tags, names ---

    // Adds `child` (retained) at its current local z; logs and ignores a null child or one that has a
    // parent already. A running parent enters the child at once.
    virtual void addChild(Node* child);
    // Adds `child` with local z `localZOrder`.
    virtual void addChild(Node* child, int localZOrder);
    // Adds `child` with local z and tag.
    virtual void addChild(Node* child, int localZOrder, int tag);
    // Adds `child` with local z and name.
    virtual void addChild(Node* child, int localZOrder, const std::string& name);

    // Children in draw order: ascending local z, equal z in order of arrival. Kept sorted at all times.
    const std::vector<Node*>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    // The first direct child with that tag (in child order), or nullptr.
    virtual Node* getChildByTag(int tag) const;
    // The first direct child with that name (in child order), or nullptr.
    virtual Node* getChildByName(const std::string& name) const;
    // As above, cast to `T` (a pointer type) without checking.
    template <typename T>
    T getChildByTag(int tag) const { return static_cast<T>(getChildByTag(tag)); }
    template <typename T>
    T getChildByName(const std::string& name) const { return static_cast<T>(getChildByName(name)); }

    Node* getParent() const { return parent_; }
    // The scene at the root of this node's tree, or nullptr when the root is not a scene.
    Scene* getScene() const;

    // Removes `child`: exits it if running, cleans it up (actions, timers, listeners, recursively) when
    // `cleanup`, and releases it. Ignores a node that is not a child.
    virtual void removeChild(Node* child, bool cleanup = true);
    // Removes the first child with that tag; logs nothing and does nothing when none has it.
    virtual void removeChildByTag(int tag, bool cleanup = true);
    // Removes the first child with that name.
    virtual void removeChildByName(const std::string& name, bool cleanup = true);
    // Removes every child (with cleanup).
    virtual void removeAllChildren();
    // Removes every child, cleaning each up when `cleanup`.
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    // Removes this node from its parent with cleanup; nothing when it has no parent.
    virtual void removeFromParent();
    // Removes this node from its parent, cleaning it up when `cleanup`.
    virtual void removeFromParentAndCleanup(bool cleanup);
    // Gives `child` a new local z (same as child->setLocalZOrder).
    virtual void reorderChild(Node* child, int localZOrder);

    // Local z: draw order among siblings. A new value also gives the node a new arrival stamp, so it goes
    // after siblings of the same z; setting the current value changes nothing.
    virtual void setLocalZOrder(int localZOrder);
    int getLocalZOrder() const { return localZOrder_; }
    // Global z: orders drawing and touch priority across the whole scene (default 0).
    virtual void setGlobalZOrder(float globalZOrder);
    float getGlobalZOrder() const { return globalZOrder_; }
    // The stamp given on each add and z change; later stamps draw on top among equal z.
    uint64_t getOrderOfArrival() const { return orderOfArrival_; }

    // Tag (default -1) and name (default "").
    virtual void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    virtual void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }

    // Opaque user pointer (not owned) and user object (retained).
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }
    void setUserObject(Ref* object) { userObject_.reset(object); }
    Ref* getUserObject() const { return userObject_.get(); }

    // --- visibility, colour, opacity ---

    // An invisible node's whole subtree is skipped when drawing; its actions, timers and listeners go on.
    virtual void setVisible(bool visible);
    virtual bool isVisible() const { return visible_; }

    // Opacity byte 0..255 (the real value; what is drawn is the displayed value).
    virtual void setOpacity(uint8_t opacity);
    virtual uint8_t getOpacity() const { return realOpacity_; }
    // Real opacity × the cascading ancestors' displayed opacity / 255.
    virtual uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    // Recomputes the displayed opacity from `parentOpacity` and passes it on when cascading.
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    // When on, children's displayed opacity follows this node's (off by default).
    virtual void setCascadeOpacityEnabled(bool enabled);
    virtual bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }

    // Colour tint (the real value).
    virtual void setColor(const Color3B& color);
    virtual const Color3B& getColor() const { return realColor_; }
    // Real colour × the cascading ancestors' displayed colour / 255, per channel.
    virtual const Color3B& getDisplayedColor() const { return displayedColor_; }
    // Recomputes the displayed colour from `parentColor` and passes it on when cascading.
    virtual void updateDisplayedColor(const Color3B& parentColor);
    // When on, children's displayed colour follows this node's (off by default).
    virtual void setCascadeColorEnabled(bool enabled);
    virtual bool isCascadeColorEnabled() const { return cascadeColor_; }

    // --- tree life cycle ---

    // True between onEnter and onExit (the node is in the running scene).
    bool isRunning() const { return running_; }
    // Entering the running scene: children first, then this node's actions, timers and listeners resume.
    virtual void onEnter();
    // Called after onEnter once the scene change is complete; recurses into children.
    virtual void onEnterTransitionDidFinish();
    // Called before onExit; recurses into children.
    virtual void onExitTransitionDidStart();
    // Leaving the running scene: this node pauses, then children exit.
    virtual void onExit();
    // Removes this node's actions (stop() is not called; one whose step is running goes once that step
    // returns), timers, update and listeners, then the children's.
    virtual void cleanup();
    // Run at the start of onEnter / onExit, when set.
    void setOnEnterCallback(std::function<void()> callback) { onEnterCallback_ = std::move(callback); }
    void setOnExitCallback(std::function<void()> callback) { onExitCallback_ = std::move(callback); }

    // Pauses this node's actions, timers, update and scene-graph listeners (not the children's), also
    // those it gets later, until resume(). Called from a call-back, it holds for the rest of that pass.
    virtual void pause();
    // Undoes pause() for this node only.
    virtual void resume();

    // --- actions ---

    // Starts `action` on this node now (start values taken now); its first step is the next action pass.
    // Returns `action`; nullptr is ignored and returned.
    virtual Action* runAction(Action* action);
    // Removes every action of this node; stop() is not called on them.
    void stopAllActions();
    // Removes `action` if it runs on this node.
    void stopAction(Action* action);
    // Removes the first action with `tag`.
    void stopActionByTag(int tag);
    // Removes every action with `tag`.
    void stopAllActionsByTag(int tag);
    // The first running action with `tag`, or nullptr.
    Action* getActionByTag(int tag) const;
    // Number of actions running (or paused) on this node.
    std::size_t getNumberOfRunningActions() const;

    // --- scheduling (timers are keyed by this node and the key or selector) ---

    // Per-frame update(dt) at priority 0 (lower priorities run earlier). Scheduling again at the same
    // priority is ignored; at another priority it moves the entry.
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    // Called once per frame while an update is scheduled and the node is not paused.
    virtual void update(float dt);

    // A timer calling `callback(interval)`; `repeat` extra calls after the first (REPEAT_FOREVER: endless),
    // the first after `delay` (or after `interval` when delay is 0). Asking again for a pending key only
    // changes its interval.
    void schedule(const SchedulerFunc& callback, float interval, unsigned repeat, float delay, const std::string& key);
    // Every `interval` seconds (0: every frame), forever.
    void schedule(const SchedulerFunc& callback, float interval, const std::string& key);
    // Every frame, forever.
    void schedule(const SchedulerFunc& callback, const std::string& key);
    // Once, after `delay` seconds. A pending one-shot with the same key is kept as it is.
    void scheduleOnce(const SchedulerFunc& callback, float delay, const std::string& key);
    // Cancels the timer `key`; safe from inside its own callback.
    void unschedule(const std::string& key);
    // True while the timer `key` is pending.
    bool isScheduled(const std::string& key) const;

    // Selector forms: `schedule(schedule_selector(MyNode::tick), 0.4f)` calls this->tick(dt).
    void schedule(SEL_SCHEDULE selector, float interval, unsigned repeat, float delay);
    void schedule(SEL_SCHEDULE selector, float interval);
    void schedule(SEL_SCHEDULE selector);
    void scheduleOnce(SEL_SCHEDULE selector, float delay);
    void unschedule(SEL_SCHEDULE selector);
    bool isScheduled(SEL_SCHEDULE selector) const;

    // Cancels every timer and the update of this node.
    void unscheduleAllCallbacks();

    // The engine objects this node talks to (the director's).
    Scheduler* getScheduler() const { return _scheduler; }
    ActionManager* getActionManager() const { return _actionManager; }
    EventDispatcher* getEventDispatcher() const { return _eventDispatcher; }

    // --- drawing ---

    // Draws the subtree: skips it when invisible; otherwise children with z < 0, then draw(), then the
    // rest, each with its node-to-world transform. `parentToWorld` is the parent's node-to-world map.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);
    // Draws this node alone (nothing for a plain node); render-thread work is the renderer's.
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld);

    // The shader program and uniform values this node draws with (retained), or nullptr for the default.
    virtual void setGLProgramState(GLProgramState* state);
    GLProgramState* getGLProgramState() const { return glProgramState_; }

    // Use create(); public so game subclasses can use ENG_CREATE_FUNC.
    Node();

protected:
    // Called whenever the displayed colour or opacity changed; subclasses refresh what they draw.
    virtual void updateColor() {}

    // The director's engine objects, cached at construction (the director keeps them for the process).
    Scheduler* _scheduler = nullptr;
    ActionManager* _actionManager = nullptr;
    EventDispatcher* _eventDispatcher = nullptr;

private:
    void insertChild(Node* child, int localZOrder);
    void placeChildInOrder(Node* child);
    void detachChild(Node* child, bool cleanup);
    void markTransformDirty() { transformDirty_ = true; }

    Node* parent_ = nullptr;
    std::vector<Node*> children_; // each retained; sorted by (local z, arrival)

    Vec2 position_;
    Vec2 anchorPoint_;
    Size contentSize_;
    float rotationX_ = 0, rotationY_ = 0;
    float scaleX_ = 1, scaleY_ = 1, scaleZ_ = 1;
    float skewX_ = 0, skewY_ = 0;
    bool ignoreAnchorForPosition_ = false;
    mutable AffineTransform nodeToParent_;
    mutable bool transformDirty_ = true;

    int localZOrder_ = 0;
    float globalZOrder_ = 0;
    uint64_t orderOfArrival_ = 0;
    int tag_ = INVALID_TAG;
    std::string name_;
    void* userData_ = nullptr;
    RefPtr<Ref> userObject_;

    bool visible_ = true;
    bool running_ = false;
    bool transitionFinished_ = false;

    uint8_t realOpacity_ = 255, displayedOpacity_ = 255;
    Color3B realColor_ = Color3B::WHITE, displayedColor_ = Color3B::WHITE;
    bool cascadeOpacity_ = false, cascadeColor_ = false;

    GLProgramState* glProgramState_ = nullptr; // retained

    std::function<void()> onEnterCallback_, onExitCallback_;
};

} // namespace eng

/*
 * Fits a design area into the frame and turns queued input into dispatcher events. The size
 * setters run updateScale, which derives the scales and the viewport that the coordinate
 * conversions read. The input handlers only append to a queue guarded by a mutex;
 * dispatchQueuedEvents later takes the whole queue and delivers it in arrival order. touchesDown_
 * ties the begin, moves and end of one touch id to the same Touch object.
 */
#include "platform/engine/GLView.h"

#include "platform/engine/EventAcceleration.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/EventKeyboard.h"
#include "platform/engine/EventTouch.h"
#include "platform/engine/Touch.h"
#include "platform/host/Device.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// The attributes belong to no single view; the static is built on first use, so they can be set
// before a view exists.
GLContextAttrs& contextAttrs()
{
    static GLContextAttrs attrs;
    return attrs;
}

} // namespace

GLView::GLView() = default;

GLView::~GLView() = default;

GLView* GLView::create(const std::string& viewName)
{
    return createAutoreleased<GLView>(viewName);
}

GLView* GLView::createWithFrameSize(const std::string& viewName, const Size& frameSize)
{
    auto* view = new GLView();
    if (!view->initWithFrameSize(viewName, frameSize)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool GLView::init(const std::string& viewName)
{
    viewName_ = viewName;
    updateScale();
    return true;
}

bool GLView::initWithFrameSize(const std::string& viewName, const Size& frameSize)
{
    viewName_ = viewName;
    frameSize_ = frameSize;
    updateScale();
    return true;
}

void GLView::setGLContextAttrs(const GLContextAttrs& attrs)
{
    contextAttrs() = attrs;
}

GLContextAttrs GLView::getGLContextAttrs()
{
    return contextAttrs();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy)
{
    // updateScale divides by the design size, so a size that is not positive is ignored and the
    // old size and policy stay.
    if (width <= 0 || height <= 0)
        return;
    designSize_ = Size(width, height);
    policy_ = policy;
    updateScale();
}

void GLView::setFrameSize(float width, float height)
{
    if (width <= 0 || height <= 0)
        return;
    frameSize_ = Size(width, height);
    updateScale();
}

void GLView::updateScale()
{
    // Without a frame yet, the design area is the frame.
    const Size frame = frameSize_.width > 0 && frameSize_.height > 0 ? frameSize_ : designSize_;
    if (designSize_.width <= 0 || designSize_.height <= 0 || frame.width <= 0 || frame.height <= 0) {
        // Scale 1 keeps the conversions, which divide by the scale, defined while no usable size
        // is known.
        scaleX_ = scaleY_ = 1;
        viewport_ = Rect(0, 0, frame.width, frame.height);
        return;
    }
    const float sx = frame.width / designSize_.width;
    const float sy = frame.height / designSize_.height;
    switch (policy_) {
    case ResolutionPolicy::EXACT_FIT: scaleX_ = sx; scaleY_ = sy; break;
    // With a 1000x600 frame and a 500x400 design, sx is 2 and sy is 1.5. NO_BORDER takes 2, giving
    // a 1000x800 viewport at y -100; SHOW_ALL takes 1.5, giving 750x600 at x 125.
    case ResolutionPolicy::NO_BORDER: scaleX_ = scaleY_ = std::max(sx, sy); break;
    case ResolutionPolicy::SHOW_ALL: scaleX_ = scaleY_ = std::min(sx, sy); break;
    case ResolutionPolicy::FIXED_HEIGHT:
        scaleX_ = scaleY_ = sy;
        // The design width itself is replaced so that the area fills the frame: for a 1000x600
        // frame and height 400 the scale is 1.5 and the width ceil(666.67) = 667. Rounding up
        // leaves no uncovered strip at the sides.
        designSize_.width = std::ceil(frame.width / sy);
        break;
    case ResolutionPolicy::FIXED_WIDTH:
        scaleX_ = scaleY_ = sx;
        designSize_.height = std::ceil(frame.height / sx);
        break;
    }
    const float w = designSize_.width * scaleX_, h = designSize_.height * scaleY_;
    viewport_ = Rect((frame.width - w) / 2, (frame.height - h) / 2, w, h);
}

Size GLView::getVisibleSize() const
{
    // Under NO_BORDER the design area can reach past the frame, so the visible part is the frame
    // in design units: 1000x600 at scale 2 shows 500x300.
    if (policy_ == ResolutionPolicy::NO_BORDER && frameSize_.width > 0 && frameSize_.height > 0)
        return Size(frameSize_.width / scaleX_, frameSize_.height / scaleY_);
    return designSize_;
}

Vec2 GLView::getVisibleOrigin() const
{
    if (policy_ == ResolutionPolicy::NO_BORDER && frameSize_.width > 0 && frameSize_.height > 0) {
        const Size visible = getVisibleSize();
        // Centres the visible part in the design area: 300 of 400 units visible gives y = 50.
        return Vec2((designSize_.width - visible.width) / 2, (designSize_.height - visible.height) / 2);
    }
    return Vec2::ZERO;
}

Vec2 GLView::convertToDesign(const Vec2& framePoint) const
{
    const Size frame = frameSize_.width > 0 && frameSize_.height > 0 ? frameSize_ : designSize_;
    // Frame y counts down from the top and design y up from the bottom, so y is flipped before the
    // viewport offset comes off. With frame height 600, viewport y -100 and scale 2, frame y 0
    // becomes (600 + 100) / 2 = 350.
    const double upY = double(frame.height) - framePoint.y;
    return Vec2(float((double(framePoint.x) - viewport_.origin.x) / scaleX_),
                float((upY - viewport_.origin.y) / scaleY_));
}

Vec2 GLView::convertToFrame(const Vec2& designPoint) const
{
    const Size frame = frameSize_.width > 0 && frameSize_.height > 0 ? frameSize_ : designSize_;
    // Undoes convertToDesign by scaling and offsetting first and flipping last: design y 350 gives
    // 600 - (700 - 100) = 0.
    return Vec2(float(double(designPoint.x) * scaleX_ + viewport_.origin.x),
                float(double(frame.height) - (double(designPoint.y) * scaleY_ + viewport_.origin.y)));
}

void GLView::push(const Queued& event)
{
    std::lock_guard<std::mutex> lock(queueMutex_);
    queue_.push_back(event);
}

void GLView::handleTouchesBegin(int id, float x, float y)
{
    push(Queued{Kind::TouchBegin, id, x, y});
}

void GLView::handleTouchesMove(int id, float x, float y)
{
    push(Queued{Kind::TouchMove, id, x, y});
}

void GLView::handleTouchesEnd(int id, float x, float y)
{
    push(Queued{Kind::TouchEnd, id, x, y});
}

void GLView::handleTouchesCancel(int id, float x, float y)
{
    push(Queued{Kind::TouchCancel, id, x, y});
}

void GLView::queueKey(EventKeyboard::KeyCode keyCode, bool pressed)
{
    Queued event{Kind::Key};
    event.key = keyCode;
    event.pressed = pressed;
    push(event);
}

void GLView::queueAcceleration(double x, double y, double z)
{
    push(Queued{Kind::Acceleration, 0, x, y, z});
}

std::size_t GLView::getQueuedEventCount() const
{
    std::lock_guard<std::mutex> lock(queueMutex_);
    return queue_.size();
}

void GLView::clearInput()
{
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        queue_.clear();
    }
    // The mutex does not cover this map, so clearInput must run on the thread that dispatches.
    // Later moves and ends of the forgotten touches are dropped, and no cancel is sent for them.
    touchesDown_.clear();
}

void GLView::dispatchTouch(EventDispatcher& dispatcher, const Queued& event)
{
    const Vec2 location(float(event.x), float(event.y));
    // Queued positions are already design coordinates; the frame position is worked back from
    // them.
    const Vec2 view = convertToFrame(location);
    RefPtr<Touch> touch;
    EventTouch::EventCode code = EventTouch::EventCode::BEGAN;
    if (event.kind == Kind::TouchBegin) {
        touch = new Touch();
        touch->release(); // the RefPtr holds the only reference
        touch->setTouchInfo(event.id, location, view);
        // A begin for an id that is still down replaces its entry, so later moves and the end go
        // to the new touch.
        touchesDown_[event.id] = touch;
    } else {
        auto it = touchesDown_.find(event.id);
        // A move, end or cancel without a known begin is dropped, for instance after clearInput.
        if (it == touchesDown_.end())
            return;
        touch = it->second;
        touch->moveTo(location, view);
        if (event.kind == Kind::TouchMove) {
            code = EventTouch::EventCode::MOVED;
        } else {
            code = event.kind == Kind::TouchEnd ? EventTouch::EventCode::ENDED : EventTouch::EventCode::CANCELLED;
            // Erased before the dispatch, so callbacks find the id already free; the local RefPtr
            // keeps the touch alive until delivery is over.
            touchesDown_.erase(it);
        }
    }
    EventTouch touchEvent;
    touchEvent.setEventCode(code);
    touchEvent.setTouches({touch.get()});
    dispatcher.dispatchEvent(&touchEvent);
}

void GLView::dispatchQueuedEvents(EventDispatcher& dispatcher)
{
    std::vector<Queued> events;
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        // Swapping frees the lock before any callback runs, so callbacks can queue input without a
        // deadlock; what they add waits for the next call.
        events.swap(queue_);
    }
    // A callback may release the last other reference to this view while the loop still uses its
    // members.
    RefPtr<GLView> keepAlive(this);
    for (const Queued& event : events) {
        switch (event.kind) {
        case Kind::TouchBegin:
        case Kind::TouchMove:
        case Kind::TouchEnd:
        case Kind::TouchCancel:
            dispatchTouch(dispatcher, event);
            break;
        case Kind::Key: {
            EventKeyboard keyEvent(event.key, event.pressed);
            dispatcher.dispatchEvent(&keyEvent);
            break;
        }
        case Kind::Acceleration: {
            // A switched-off accelerometer takes no readings, also none queued before it was switched off.
            if (!Device::isAccelerometerEnabled())
                break;
            EventAcceleration accEvent(Acceleration(event.x, event.y, event.z));
            dispatcher.dispatchEvent(&accEvent);
            break;
        }
        }
    }
}

} // namespace eng

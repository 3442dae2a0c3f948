#pragma once
// The window seam: the design resolution the game lays out in, the size of the real frame, and the queue
// of input events the desktop program, the harness or the host feed in. Queued events are dispatched by
// the director at the start of the next frame, in the order they were queued.
#include "platform/base/Create.h"
#include "platform/base/Rect.h"
#include "platform/base/Ref.h"
#include "platform/base/RefPtr.h"
#include "platform/base/Size.h"
#include "platform/base/Vec2.h"
#include "platform/engine/EventKeyboard.h"
#include "platform/engine/Touch.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace eng {

class EventDispatcher;

// How the design resolution maps onto the frame.
enum class ResolutionPolicy {
    // Stretch to the frame in both directions (the whole design area is visible).
    EXACT_FIT,
    // Scale uniformly to cover the frame, cropping one direction.
    NO_BORDER,
    // Scale uniformly to fit inside the frame, leaving borders.
    SHOW_ALL,
    // Keep the design height; the width follows the frame's aspect.
    FIXED_HEIGHT,
    // Keep the design width; the height follows the frame's aspect.
    FIXED_WIDTH,
};

// The drawing-surface attributes an application asks for.
struct GLContextAttrs {
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8;
    int depthBits = 24, stencilBits = 8;
    int multisamplingCount = 0;
};

class GLView : public Ref {
public:
    // A view named `viewName` whose frame is the design size until set (autoreleased).
    static GLView* create(const std::string& viewName);
    // A view with a frame of `frameSize` pixels (autoreleased).
    static GLView* createWithFrameSize(const std::string& viewName, const Size& frameSize);
    bool init(const std::string& viewName);
    bool initWithFrameSize(const std::string& viewName, const Size& frameSize);
    GLView();
    ~GLView() override;

    // The attributes the application asked for (process-wide). Game thread only.
    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();

    const std::string& getViewName() const { return viewName_; }

    // --- sizes ---

    // The size the game lays out in (e.g. 768 × 1024) and how it maps onto the frame. Ignores non-positive sizes.
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return designSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    // The real frame (window or surface) in pixels. Ignores non-positive sizes.
    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return frameSize_; }
    // The part of the design area that is visible (design units) and where it starts.
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // Pixels per design unit in x and y.
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Where the design area lies in the frame, in pixels (origin bottom-left).
    Rect getViewPortRect() const { return viewport_; }

    // A frame point in pixels (origin top-left, y down) in design units (origin bottom-left, y up).
    Vec2 convertToDesign(const Vec2& framePoint) const;
    // A design point back in frame pixels (origin top-left).
    Vec2 convertToFrame(const Vec2& designPoint) const;

    // --- input queue (any thread; dispatched on the game thread at the next frame start) ---

    // Touch `id` goes down / moves / lifts / is cancelled at (x, y) in design units (origin bottom-left).
    // A move, end or cancel for an id that is not down is dropped.
    void handleTouchesBegin(int id, float x, float y);
    void handleTouchesMove(int id, float x, float y);
    void handleTouchesEnd(int id, float x, float y);
    void handleTouchesCancel(int id, float x, float y);
    // A key goes down (`pressed`) or up.
    void queueKey(EventKeyboard::KeyCode keyCode, bool pressed);
    // An accelerometer reading in g (timestamp 0: nothing here keeps wall-clock time); dispatched only while
    // Device::isAccelerometerEnabled(), else dropped.
    void queueAcceleration(double x, double y, double z);
    // Number of queued events.
    std::size_t getQueuedEventCount() const;
    // Drops every queued event and forgets the touches that are down.
    void clearInput();

    // Game thread: dispatches every queued event through `dispatcher`, in queue order. Events queued while
    // this runs wait for the next call.
    void dispatchQueuedEvents(EventDispatcher& dispatcher);

    // Whether the frame is a real window (the desktop program sets it); headless views are not.
    void setIsWindow(bool window) { window_ = window; }
    bool isWindow() const { return window_; }

private:
    enum class Kind { TouchBegin, TouchMove, TouchEnd, TouchCancel, Key, Acceleration };
    struct Queued {
        Kind kind;
        int id = 0;
        double x = 0, y = 0, z = 0;
        EventKeyboard::KeyCode key = EventKeyboard::KeyCode::KEY_NONE;
        bool pressed = false;
    };

    void updateScale();
    void push(const Queued& event);
    void dispatchTouch(EventDispatcher& dispatcher, const Queued& event);

    std::string viewName_;
    Size designSize_;
    Size frameSize_;
    ResolutionPolicy policy_ = ResolutionPolicy::EXACT_FIT;
    float scaleX_ = 1, scaleY_ = 1;
    Rect viewport_;
    bool window_ = false;

    mutable std::mutex queueMutex_;
    std::vector<Queued> queue_;
    std::map<int, RefPtr<Touch>> touchesDown_; // game thread only
};

} // namespace eng

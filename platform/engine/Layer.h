#pragma once
#include "platform/engine/Node.h"

namespace eng {

class Event;
class Touch;

// A window-sized grouping node: placed by its bottom-left corner (its anchor does not move it) but scaled
// and rotated about its anchor, the centre unless set.
class Layer : public Node {
public:
    // A new window-sized layer (autoreleased).
    ENG_CREATE_FUNC(Layer)
    // Takes the director's window size.
    bool init() override;
    Layer();

    // Convenience targets for listener call-backs a subclass may wire up itself; the defaults do nothing
    // (onTouchBegan returns false). The layer registers no listener on its own.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
};

} // namespace eng

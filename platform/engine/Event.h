#pragma once
#include "platform/base/Ref.h"

namespace eng {

class Node;

// Something the event dispatcher delivers to listeners. Game thread only.
class Event : public Ref {
public:
    enum class Type { TOUCH, KEYBOARD, ACCELERATION, MOUSE, FOCUS, GAME_CONTROLLER, CUSTOM };

    explicit Event(Type type) : type_(type) {}

    Type getType() const { return type_; }
    // Stops delivery: no further listener receives this event.
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }
    // The node of the scene-graph listener being called now, or nullptr (fixed-priority listeners).
    Node* getCurrentTarget() const { return currentTarget_; }
    // For the dispatcher.
    void setCurrentTarget(Node* target) { currentTarget_ = target; }
    // For the dispatcher: makes a stopped event deliverable again.
    void resetStopped() { stopped_ = false; }

private:
    Type type_;
    bool stopped_ = false;
    Node* currentTarget_ = nullptr;
};

} // namespace eng

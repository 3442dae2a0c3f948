#pragma once
#include "platform/engine/Node.h"

namespace eng {

// The root of a screen. Window-sized; placed by its bottom-left corner (its anchor does not move it) but
// scaled and rotated about its anchor, the centre unless set (a scene hung from its top edge sets (0.5, 1)).
class Scene : public Node {
public:
    // A new window-sized scene (autoreleased).
    ENG_CREATE_FUNC(Scene)
    // Takes the director's window size; false never in practice.
    bool init() override;
    Scene();

    // The texture cache's request count when the scene was made: pictures asked for later are its own.
    unsigned getTextureRequestsBefore() const { return textureRequestsBefore_; }

private:
    unsigned textureRequestsBefore_ = 0;
};

} // namespace eng

#pragma once
// The window's sign that the host is listening to the microphone: a red badge with a white microphone in
// the top-right corner of the design area, drawn over the scene.
#include "platform/base/Vec2.h"

namespace eng {
class Renderer;
}

// The badge's centre and radius in design units.
inline constexpr float kMicrophoneMarkerX = 724, kMicrophoneMarkerY = 980, kMicrophoneMarkerRadius = 30;

// Draws the badge into the renderer's current frame. Game thread only.
void drawMicrophoneMarker(eng::Renderer& renderer);

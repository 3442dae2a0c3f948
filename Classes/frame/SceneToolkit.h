#pragma once
// The small helpers most screens share: skeleton slots and animation lengths, debug listings of a skeleton,
// the button tap sound, a press pulse, a particle effect at a point, a sprite placed in design units and a
// formatted number. Everything they make is autoreleased and belongs to the node that holds or runs it.
// Game thread only.
#include "platform/base/Vec2.h"

#include <string>

namespace eng {
class Node;
class ParticleSystemQuad;
class SkeletonAnimation;
class Sprite;
}

// Tag of the press pulse run by ScaleInOutEffectOnce.
inline constexpr int kScaleInOutEffectTag = 5556;

// Makes the slot named exactly `slotName` opaque (its colour alpha 1); nothing when the skeleton is null or
// has no such slot. Other colour channels and the attachment stay.
void ShowSlot(eng::SkeletonAnimation* skeleton, const std::string& slotName);
// Makes that slot fully transparent (alpha 0); same conditions as ShowSlot.
void HideSlot(eng::SkeletonAnimation* skeleton, const std::string& slotName);
// Makes every slot whose name contains `text` (case-sensitive) transparent; nothing for a null skeleton.
void HideSlotSubStr(eng::SkeletonAnimation* skeleton, const std::string& text);
// Seconds of the first animation named exactly `name`; 0 when there is none or the skeleton is null.
float GetAnimationDuration(eng::SkeletonAnimation* skeleton, const std::string& name);
// Logs each animation / slot / bone name of the skeleton's data, one line each, in data order.
void PrintAllAnimation(eng::SkeletonAnimation* skeleton);
void PrintAllSlots(eng::SkeletonAnimation* skeleton);
void PrintAllBones(eng::SkeletonAnimation* skeleton);

// Plays the button tap sound "Other button.mp3" once.
void TapSound();
// Runs one press pulse on `node`, tagged 5556: scale to 1.1 f over 0.2 s, then to f over 0.2 s, where f is
// the mean of the window factors (1 in design space), so the node ends at scale f whatever it had.
void ScaleInOutEffectOnce(eng::Node* node);
// Makes a particle system from the property list `file` at `position` and adds it to `node` at `zOrder`,
// with the remove-when-finished switch as given, its emission stopped at once when `stopAtOnce`. Returns it,
// or nullptr (logged) when the file cannot be made into one. A null node: the system is made but not added.
eng::ParticleSystemQuad* AddParticle(eng::Node* node, const std::string& file, const eng::Vec2& position,
                                     bool stopAtOnce, bool removeWhenFinished, int zOrder);
// Makes a sprite from `imageFile` at (x, y), scaled per axis by the window factors when `parent` is a layer,
// added to `parent` at `zOrder` (not added when `parent` is null). A missing image gives an image-less sprite
// of zero size (the sprite factory logs the file), so callers always get a sprite.
eng::Sprite* createSprite(eng::Node* parent, const std::string& imageFile, float x, float y, int zOrder);
// `format` applied to `number`, returned by value (callers copy it at once; there is no per-frame buffer).
// A format that is not exactly one int conversion (plus literal text and "%%") is logged and returned as is.
std::string getFormatedString(const std::string& format, int number);

// The window factors every screen computes: window width / 768 when the window is taller than wide, else
// / 1024; window height / 768 when it is wider than tall, else / 1024. 1 with the 768 x 1024 design size,
// and 1 while no window size is known.
float windowFactorX();
float windowFactorY();

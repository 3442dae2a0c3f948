/*
 * Helpers that take a node or skeleton, change it at once and keep no state between calls. Slot
 * functions write alpha into the live slots, while the listings and the duration lookup read the
 * shared skeleton data behind them. Anything sized for the screen goes through windowFactorX and
 * windowFactorY, which ask the director on each call, so a changed window size counts from the
 * next call.
 */
#include "frame/SceneToolkit.h"

#include "platform/audio/SimpleAudioEngine.h"
#include "platform/base/Log.h"
#include "platform/engine/Director.h"
#include "platform/engine/Layer.h"
#include "platform/engine/ParticleSystemQuad.h"
#include "platform/engine/ScaleTo.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/Sprite.h"
#include "platform/skeleton/SkeletonAnimation.h"

#include <cstdio>
#include <string_view>
#include <vector>

namespace {

// Common path of ShowSlot and HideSlot. A null skeleton or an unknown name ends quietly, so
// callers may name slots that only some skeletons have.
void setSlotAlpha(eng::SkeletonAnimation* skeleton, const std::string& slotName, float alpha)
{
    if (!skeleton)
        return;
    if (eng::Slot* slot = skeleton->findSlot(slotName))
        slot->getColor().a = alpha;
}

// True when `format` holds exactly one conversion that takes an int (d, i, o, u, x, X, c with flags, width
// and precision but no '*' and no length modifier), besides literal text and "%%".
bool isSingleIntFormat(const std::string& format)
{
    // Walks the text once. "Lv %03d%%" counts one: the flag loop takes the 0, the width loop the
    // 3, d ends the conversion, and "%%" is stepped over without counting.
    int conversions = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%')
            continue;
        ++i;
        if (i < format.size() && format[i] == '%')
            continue;
        while (i < format.size() && std::string_view("-+ #0").find(format[i]) != std::string_view::npos)
            ++i;
        while (i < format.size() && format[i] >= '0' && format[i] <= '9')
            ++i;
        if (i < format.size() && format[i] == '.') {
            ++i;
            while (i < format.size() && format[i] >= '0' && format[i] <= '9')
                ++i;
        }
        // Also the way out for a lone '%' at the end, for '*' and for length letters such as the l
        // of "%ld", none of which may reach snprintf with a single int.
        if (i >= format.size() || std::string_view("diouxXc").find(format[i]) == std::string_view::npos)
            return false;
        ++conversions;
    }
    return conversions == 1;
}

} // namespace

void ShowSlot(eng::SkeletonAnimation* skeleton, const std::string& slotName)
{
    setSlotAlpha(skeleton, slotName, 1.0f);
}

void HideSlot(eng::SkeletonAnimation* skeleton, const std::string& slotName)
{
    setSlotAlpha(skeleton, slotName, 0.0f);
}

void HideSlotSubStr(eng::SkeletonAnimation* skeleton, const std::string& text)
{
    if (!skeleton)
        return;
    // An empty text is found in every name, so it hides the whole skeleton.
    for (const auto& slot : skeleton->getSkeleton()->getSlots()) {
        if (slot->getName().find(text) != std::string::npos)
            slot->getColor().a = 0.0f;
    }
}

float GetAnimationDuration(eng::SkeletonAnimation* skeleton, const std::string& name)
{
    if (!skeleton)
        return 0.0f;
    for (const auto& animation : skeleton->getSkeleton()->getData()->getAnimations()) {
        if (animation->getName() == name)
            return animation->getDuration();
    }
    return 0.0f;
}

void PrintAllAnimation(eng::SkeletonAnimation* skeleton)
{
    if (!skeleton)
        return;
    for (const auto& animation : skeleton->getSkeleton()->getData()->getAnimations())
        eng::log("%s", animation->getName().c_str());
}

void PrintAllSlots(eng::SkeletonAnimation* skeleton)
{
    if (!skeleton)
        return;
    for (const auto& slot : skeleton->getSkeleton()->getData()->getSlots())
        eng::log("%s", slot->name.c_str());
}

void PrintAllBones(eng::SkeletonAnimation* skeleton)
{
    if (!skeleton)
        return;
    for (const auto& bone : skeleton->getSkeleton()->getData()->getBones())
        eng::log("%s", bone->name.c_str());
}

void TapSound()
{
    eng::SimpleAudioEngine::getInstance()->playEffect("Other button.mp3", false, 1.0f, 0.0f, 1.0f);
}

// The longer side is measured against 1024 and the shorter against 768, so a 1536 x 2048 window
// gives 2 on both axes. A square window counts 1024 for both sides: 1536 x 1536 gives 1.5 and 1.5.
float windowFactorX()
{
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    if (win.width <= 0 || win.height <= 0)
        return 1.0f;
    return win.width / (win.height > win.width ? 768.0f : 1024.0f);
}

float windowFactorY()
{
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    if (win.width <= 0 || win.height <= 0)
        return 1.0f;
    return win.height / (win.width > win.height ? 768.0f : 1024.0f);
}

void ScaleInOutEffectOnce(eng::Node* node)
{
    if (!node)
        return;
    // One factor for both axes: with window factors 2 and 1.5, f is 1.75 and the pulse peaks at
    // 1.925.
    const float f = (windowFactorX() + windowFactorY()) / 2;
    eng::Sequence* pulse = eng::Sequence::create(eng::ScaleTo::create(0.2f, 1.1f * f),
                                                 eng::ScaleTo::create(0.2f, f), nullptr);
    pulse->setTag(kScaleInOutEffectTag);
    node->runAction(pulse);
}

eng::ParticleSystemQuad* AddParticle(eng::Node* node, const std::string& file, const eng::Vec2& position,
                                     bool stopAtOnce, bool removeWhenFinished, int zOrder)
{
    eng::ParticleSystemQuad* particles = eng::ParticleSystemQuad::create(file);
    if (!particles) {
        eng::log("AddParticle: cannot make a particle system from \"%s\"", file.c_str());
        return nullptr;
    }
    particles->setPosition(position);
    if (node)
        node->addChild(particles, zOrder);
    particles->setAutoRemoveOnFinish(removeWhenFinished);
    if (stopAtOnce)
        particles->stopSystem();
    return particles;
}

eng::Sprite* createSprite(eng::Node* parent, const std::string& imageFile, float x, float y, int zOrder)
{
    eng::Sprite* sprite = eng::Sprite::create(imageFile);
    if (!sprite)
        sprite = eng::Sprite::create();
    sprite->setPosition(eng::Vec2(x, y));
    // Only a direct child of a layer is scaled here; a sprite put inside another sprite already
    // inherits that one's scale and would be scaled twice. The position is used as given, so the
    // caller multiplies x and y by the factors itself.
    if (dynamic_cast<eng::Layer*>(parent)) {
        sprite->setScaleX(windowFactorX());
        sprite->setScaleY(windowFactorY());
    }
    if (parent)
        parent->addChild(sprite, zOrder);
    return sprite;
}

std::string getFormatedString(const std::string& format, int number)
{
    // The format is not a literal, and a conversion that does not match the one int argument would
    // be undefined behaviour in snprintf.
    if (!isSingleIntFormat(format)) {
        eng::log("getFormatedString: unsupported format \"%s\"", format.c_str());
        return format;
    }
    // The first call only measures, the second writes: "%03d" with 7 measures 3, the buffer gets 4
    // characters for the terminator, and "007" is returned without it.
    const int n = std::snprintf(nullptr, 0, format.c_str(), number);
    // Covers a failed conversion and an empty result, such as "%.0d" with 0.
    if (n <= 0)
        return {};
    std::vector<char> buffer(static_cast<std::size_t>(n) + 1);
    std::snprintf(buffer.data(), buffer.size(), format.c_str(), number);
    return std::string(buffer.data(), static_cast<std::size_t>(n));
}

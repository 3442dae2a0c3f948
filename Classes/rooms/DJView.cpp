/*
 * Builds the disco stage through RoomLayer's set-up hooks and runs its disc player. The hooks come
 * in a fixed order: scenery, the pet's surroundings, the light timer, and last the delay that
 * holds the discs back. A touch that begins on a disc leads to chooseDisc, which switches sound,
 * disc opacity and dance together; a touch that ends on the close button leads to closeStage.
 * Running actions double as locks, so a disc or the close button ignores touches while one runs on
 * it. Both ways out ask canLeave before they change anything.
 */
#include "rooms/DJView.h"

#include "frame/GameState.h"
#include "frame/SceneToolkit.h"
#include "frame/ScreenExit.h"
#include "pet/BabyAnimation.h"
#include "rooms/DiscoShapeSprite.h"
#include "rooms/SpriteWithHue.h"
#include "platform/audio/SimpleAudioEngine.h"
#include "platform/base/Random.h"
#include "platform/engine/DelayTime.h"
#include "platform/engine/Director.h"
#include "platform/engine/Layer.h"
#include "platform/engine/MoveTo.h"
#include "platform/engine/ParticleSystemQuad.h"
#include "platform/engine/RepeatForever.h"
#include "platform/engine/RotateTo.h"
#include "platform/engine/ScaleTo.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/Spawn.h"
#include "platform/engine/Sprite.h"
#include "platform/skeleton/SkeletonAnimation.h"

#include <string>
#include <vector>

namespace {

RoomSetup discoSetup()
{
    RoomSetup setup;
    // RoomLayer::init stops the playing effects when this is true; here they run on while the
    // stage is built.
    setup.stopsEffects = false;
    setup.swipeDisable = true;
    setup.petPosition = eng::Vec2(-25, 25 - 2.5f * I5_Width);
    setup.petZ = 8;
    // placeHud returns early without a hub, but the hudPlaced hook still runs, and the light timer
    // depends on that.
    setup.hasHud = false;
    return setup;
}

// The stage's motions repeat for ever; each step's length is drawn once, here, when the motion is built.
eng::RepeatForever* forever(const std::vector<eng::FiniteTimeAction*>& steps)
{
    return eng::RepeatForever::create(eng::Sequence::create(steps));
}

float drawn(float lo, float hi)
{
    return eng::Random::range(lo, hi);
}

// The angles are absolute targets, so rounds add up no drift, and the turn from the last angle
// back to the first closes the loop. Each call draws its own step lengths, so two sprites given
// the same angles fall out of step.
template <std::size_t N>
eng::RepeatForever* rotations(const std::array<float, N>& angles, float lo, float hi)
{
    std::vector<eng::FiniteTimeAction*> steps;
    for (float angle : angles)
        steps.push_back(eng::RotateTo::create(drawn(lo, hi), angle));
    return forever(steps);
}

// A small diamond of absolute targets: from p = (100, 50) the node goes to (95, 45), (100, 40),
// (105, 45) and back to (100, 50). In the first round the step to p is a short wait, because the
// node already stands there.
eng::RepeatForever* wander(const eng::Vec2& p)
{
    std::vector<eng::FiniteTimeAction*> steps;
    for (eng::Vec2 to : {p, p + eng::Vec2(-5, -5), p + eng::Vec2(0, -10), p + eng::Vec2(5, -5)})
        steps.push_back(eng::MoveTo::create(drawn(0.2f, 0.25f), to));
    return forever(steps);
}

// Width and height take turns at 0.95: while one shrinks, the other recovers. With four steps of
// 0.12 to 0.17 s, a round lasts between 0.48 and 0.68 s.
eng::RepeatForever* beat()
{
    std::vector<eng::FiniteTimeAction*> steps;
    for (int i = 0; i < 2; ++i) {
        steps.push_back(eng::ScaleTo::create(drawn(0.12f, 0.17f), 0.95f, 1));
        steps.push_back(eng::ScaleTo::create(drawn(0.12f, 0.17f), 1, 0.95f));
    }
    return forever(steps);
}

const std::array<float, 7> kSwayAngles = {-1, 1.5f, -1.5f, 0, 2, 1, 0};
// The same swing as kRightSwing with the signs turned round; change both together to keep the two
// side lights symmetrical.
const std::array<float, 7> kLeftSwing = {-13, -17, -12, -10, -13, -15, -18};
const std::array<float, 7> kRightSwing = {13, 17, 12, 10, 13, 15, 18};
const std::array<float, 6> kBaseSwing = {-3, 2, -4, 1, 0, 2};

} // namespace

eng::Scene* DJView::createScene()
{
    return sceneWith<DJView>();
}

DJView::DJView() : RoomLayer(discoSetup()) {}

void DJView::layOutScenery()
{
    const float lift = 2.5f * I5_Width;
    background = createSprite(this, "DJView_Bg.png", 384, 512, 0);
    addShapeSprite(578, 103 - lift, 0.7f, 0.3f, 0.06f);
    addShapeSprite(209, 162 - lift, 0.6f, 0.2f, 0.05f);
    // The discs stand at x = 168, 298, 428 and 558. Image numbers start at 1 while the index
    // starts at 0. Their z of 15 puts them in front of the pet (8) and the light stands (10).
    for (int n = 0; n < 4; ++n)
        discs[n] = createSprite(this, getFormatedString("DJView_D_%d.png", n + 1), 168 + 130.0f * n, 82 - lift, 15);
    addSpeaker(-5, false);
    addSpeaker(eng::Director::getInstance()->getWinSize().width + 5, true);
    addDecoration(161, 1100);
    addDecoration(589, 1050);

    if ((hueLight = SpriteWithHue::create("DJView_Light.png"))) {
        hueLight->setPosition(384, 945 + 3.0f * I5_Width);
        addChild(hueLight, 0);
    }
    addSideLight(170, -15, kLeftSwing);
    addSideLight(610, 15, kRightSwing);
}

void DJView::addShapeSprite(float x, float y, float scaleX, float scaleY, float secondsPerImage)
{
    DiscoShapeSprite* shape = DiscoShapeSprite::create(secondsPerImage);
    if (!shape)
        return;
    shape->setPosition(x, y);
    shape->setScaleX(scaleX);
    shape->setScaleY(scaleY);
    shape->setOpacity(150);
    addChild(shape, 0);
    // The position has to be set before this, since wander derives its targets from it.
    shape->runAction(wander(shape->getPosition()));
}

void DJView::addSpeaker(float x, bool mirrored)
{
    eng::Sprite* speaker = createSprite(this, "DJView_Speacker.png", x, 261 - 2.5f * I5_Width, 0);
    speaker->setAnchorPoint(eng::Vec2(0.5f, 0.35f));
    // Mirrored by flipping the picture, not by a negative scale: beat sets absolute scales and
    // would undo a negative one.
    speaker->setFlippedX(mirrored);
    speaker->runAction(beat());
}

void DJView::addDecoration(float x, float y)
{
    eng::Sprite* decoration = createSprite(this, "DJView_Decoration_1.png", x, y, 0);
    decoration->setAnchorPoint(eng::Vec2(0.5f, 1));
    decoration->runAction(rotations(kSwayAngles, 0.1f, 0.15f));
}

void DJView::addSideLight(float x, float rotation, const std::array<float, 7>& swing)
{
    eng::Sprite* light = createSprite(this, "DJView_Light2.png", x, 1050 + 3.0f * I5_Width, 0);
    light->setAnchorPoint(eng::Vec2(0.5f, 1));
    light->setScaleX(0.6f);
    light->setRotation(rotation);
    light->runAction(rotations(swing, 0.1f, 0.15f));
}

void DJView::petPlaced()
{
    if (pet && pet->skeleton) {
        pet->skeleton->setVisible(true);
        pet->skeleton->setScale(0.82f);
    }

    if ((closeButton = SpriteWithHue::create("ViewClose.png"))) {
        closeButton->setPosition(707, 954 + 2.5f * I5_Width);
        addChild(closeButton, 25);
    }
    addLightStand(false);
    addLightStand(true);

    const float lift = 2.5f * I5_Width;
    addParticles("Music_Notes_Particle.plist", 705, 592 - lift, 25);
    addParticles("Music_Notes_Particle.plist", 68, 596 - lift, 25);
    addParticles("Music_Notes_Particle.plist", 61, 483, 25);
    addParticles("Music_Notes_Particle.plist", 704, 492, 25);
    addParticles("Dust.plist", 384, -100, 100);
}

eng::Layer* DJView::addLightStand(bool mirrored)
{
    eng::Layer* group = eng::Layer::create();
    group->setPositionY(-2.5f * I5_Width);
    // A layer turns about its centre, so the mirrored group stands at 768 - x.
    if (mirrored)
        group->setScaleX(-1);
    addChild(group, 10);

    createSprite(group, "DJ_Light_Stand_Back.png", 63, 101, 10)->setAnchorPoint(eng::Vec2(0.5f, 1));
    eng::Sprite* base = createSprite(group, "DJ_Light_Base.png", 27, 73, 10);
    base->setAnchorPoint(eng::Vec2(0.05f, 0.05f));
    const eng::Size size = base->getContentSize();
    // The rays are a child of the lamp base, placed at its middle, so the swing that runs on the
    // base carries them along.
    createSprite(base, "DJ_Rays.png", size.width / 2, size.height / 2, 0)->setAnchorPoint(eng::Vec2(0.05f, 0.03f));
    base->runAction(rotations(kBaseSwing, 0.07f, 0.15f));
    createSprite(group, "DJ_Light_Stand_Upper.png", 35, 93, 11)->setAnchorPoint(eng::Vec2(0.5f, 1));
    return group;
}

void DJView::addParticles(const char* file, float x, float y, int z)
{
    if (eng::ParticleSystemQuad* particles = eng::ParticleSystemQuad::create(file)) {
        particles->setPosition(x, y);
        addChild(particles, z);
    }
}

void DJView::hudPlaced()
{
    schedule([this](float) { LightChange(); }, 0.4f, "LightChange");
}

void DJView::setRoomFlags()
{
    // The delay changes nothing on screen; it just counts as a running action, which touchBegan
    // tests for.
    for (eng::Sprite* disc : discs)
        disc->runAction(eng::DelayTime::create(2));
}

void DJView::LightChange()
{
    if (hueLight)
        hueLight->setHue(float(eng::Random::below(100)));
}

void DJView::touchBegan()
{
    for (int n = 0; n < 4; ++n) {
        eng::Sprite* disc = discs[n];
        // Opacity 255 rules out the disc that is playing, so a second touch on it does not restart
        // its track.
        if (disc->getBoundingBox().containsPoint(touchPoint) && disc->getNumberOfRunningActions() == 0 &&
            disc->getOpacity() == 255) {
            chooseDisc(n);
            return;
        }
    }
}

void DJView::chooseDisc(int index)
{
    isDjView = true;
    disableTapAnimation = true;

    auto* audio = eng::SimpleAudioEngine::getInstance();
    audio->playEffect("Other button.mp3", false, 1, 0, 1);
    // Resetting the others to 255 makes the previous disc selectable again: after index 2 is
    // chosen the opacities read 255, 255, 150, 255.
    for (int n = 0; n < 4; ++n)
        discs[n]->setOpacity(n == index ? 150 : 255);
    // The looping track has to be stopped by its id before that id is overwritten, or the old
    // track would play on under the new one.
    audio->stopEffect(trackSoundId);
    trackSoundId = audio->playEffect(getFormatedString("dj %d.mp3", index + 1), true, 1, 0, 1);

    eng::SkeletonAnimation* skeleton = pet ? pet->skeleton : nullptr;
    if (pet)
        pet->stop_Animation();
    // Queued dances and running actions of the previous choice are dropped first; otherwise the
    // new dance would wait behind what is left of up to 200 old entries.
    if (skeleton) {
        skeleton->clearTracks();
        skeleton->stopAllActions();
        skeleton->setVisible(true);
    }
    pressPulse(discs[index]);
    if (skeleton) {
        const std::string dance = getFormatedString("Dance%d", index + 1);
        // Each entry is queued on track 0 behind the one before. Index 2 gives "dj 3.mp3" and 200
        // rounds of "Dance3".
        for (int i = 0; i < 200; ++i)
            skeleton->addAnimation(0, dance, false, 0);
    }
}

void DJView::touchEnded()
{
    logTouchPoint();
    if (closeButton && closeButton->getBoundingBox().containsPoint(touchPoint) &&
        closeButton->getNumberOfRunningActions() == 0)
        closeStage();
}

void DJView::closeStage()
{
    if (!canLeave(this))
        return;
    isDjView = false;
    if (pet)
        pet->start_Animation();
    auto* audio = eng::SimpleAudioEngine::getInstance();
    // Comes before the click, which would otherwise be cut off together with the disc track.
    audio->stopAllEffects();
    audio->playEffect("Other button.mp3", false, 1, 0, 1);
    pressPulse(closeButton);
    popScreen(this);
}

// Replaces the base version, which would change to the main screen; the stage was pushed, so it is
// popped instead.
void DJView::backKey()
{
    if (!canLeave(this))
        return;
    isDjView = false;
    stopAllActions();
    eng::SimpleAudioEngine::getInstance()->stopAllEffects();
    popScreen(this);
}

// Ends at rotation 0 and scale 1 whatever the node had before, so it suits nodes that rest at
// those values. The 0.3 s it takes also keep the node from reacting to another touch.
void DJView::pressPulse(eng::Node* node)
{
    node->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::RotateTo::create(0.15f, 10), eng::ScaleTo::create(0.15f, 0.9f)),
        eng::Spawn::create(eng::RotateTo::create(0.15f, 0), eng::ScaleTo::create(0.15f, 1))));
}

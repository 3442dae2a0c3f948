#pragma once
// The bath, room number 5. Foam sprites ride hidden on the pet's bones; the child drags the sponge over the
// pet (the foam under it pops into view, a rubbing sound loops while it scrubs) and then the hand shower
// (the foam under its water column shrinks away and raises the bath meter, the hub's button 116, by 0.1 per
// foam and frame). The pet plays its shower animations while the finger is over it and reacts happily when
// a rinse has filled the meter; a tap on a soapy pet shakes the foam off. The per-frame update keeps
// isBubbleOnCharacter in step with the visible foam. Game thread only.
//
// Sections of BathView.cpp: set-up (scenery, pet, foam) · per-frame update · touch began · touch moved
// (shower, sponge) · washing · touch ended · sequences and helpers.
#include "rooms/RoomLayer.h"

#include <string>
#include <vector>

namespace eng {
class Node;
class ParticleSystemQuad;
class ProgressTimer;
class SkeletonAnimation;
class Sprite;
}

class BathView : public RoomLayer {
public:
    // A new scene holding a new bath.
    static eng::Scene* createScene();
    // A new bath (autoreleased); nullptr when the base layer cannot be set up.
    ENG_CREATE_FUNC(BathView)
    BathView();

    // The washing step, scheduled every frame while the shower is switched on.
    void Shower_Method();
    // Forwards to the pet: its start_Animation (listening on) / its idle choice.
    void StartAnimationBath();
    void IdleAnimationBath();
    // Per frame: notes a bath meter below 100 and sets isBubbleOnCharacter from the visible foam.
    void update(float dt) override;

    // --- what tests and the tour look at ---

    // The foam sprite with `tag` (1 to foamCount()) among the skeleton's children, or nullptr.
    eng::Node* foam(int tag) const;
    // How many foam sprites were made (nextFoamTag - 1).
    int foamCount() const { return nextFoamTag - 1; }
    // The 164 bone names searched for foam, in search order.
    const std::vector<std::string>& boneNames() const { return foamBoneNames; }
    eng::Sprite* spongeSprite() const { return sponge; }
    eng::Sprite* showerSprite() const { return shower; }
    eng::Sprite* waterColumnSprite() const { return waterColumn; }
    bool showerAnimationRuns() const { return isShowerAnimation; }
    bool showerActive() const { return isShowerActive; }
    bool meterWasBelowFull() const { return wasMeterBelowFull; }
    // The bath meter (fill of the hub's button 116), or nullptr without a hub.
    eng::ProgressTimer* bathMeter() const;

protected:
    void startFlags() override;
    void layOutScenery() override;
    void petPlaced() override;
    void hudPlaced() override;
    void setRoomFlags() override;
    void scaleForTallScreen() override;
    void touchBegan() override;
    void touchMoved() override;
    void touchEnded() override;

private:
    eng::ParticleSystemQuad* parkedEffect(const char* file);
    void makeFoam();
    void fillBoneNames();

    void moveShower();
    void switchShowerOn();
    void moveSponge();
    void startScrubbing();
    void stopScrubbing();
    void popFoamUnderSponge();

    void releaseShower();
    void releaseSponge();
    void shakeFoamOff();
    void endShowerAnimation();
    void followFingerWithShowerAnimation();
    void startShowerAnimation();

    void reaction(const std::string& animation);
    void riseBubble(const eng::Vec2& at, bool delayed);
    void takeOverPetWithIdle();
    eng::Vec2 foamPointInRoom(const eng::Node* foam) const;
    eng::SkeletonAnimation* petSkeleton() const;
    void showHomeButton(bool shown);
    bool isHeld(const eng::Sprite* tool) const;
    static bool inScrubbingArea(const eng::Vec2& p);
    static bool outsideScrubbingArea(const eng::Vec2& p);

    std::vector<std::string> foamBoneNames;
    int nextFoamTag = 1;
    eng::Sprite* overlay = nullptr;
    eng::Sprite* tubBack = nullptr;
    eng::Sprite* tubFront = nullptr;
    eng::Sprite* water = nullptr;
    eng::Sprite* ripple = nullptr;
    eng::Sprite* tubFoam = nullptr;
    eng::Sprite* sponge = nullptr;
    eng::ParticleSystemQuad* spongeBubbles = nullptr;
    eng::Sprite* shower = nullptr;
    eng::Sprite* waterColumn = nullptr;
    eng::ParticleSystemQuad* showerSpray = nullptr;
    eng::ParticleSystemQuad* showerDrops = nullptr;
    eng::ParticleSystemQuad* showerPoint = nullptr;
    bool isShowerAnimation = false;
    bool isSoapRubPlaying = false;
    unsigned showerSoundId = 0;
    unsigned soapRubSoundId = 0;
    bool isShowerActive = false;
    bool wasMeterBelowFull = false;
};

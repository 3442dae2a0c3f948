#pragma once
// A particle emitter: the simulation (emission, motion, colour, size, spin) and its settings. Drawing is
// ParticleSystemQuad's. Variance v means uniform in [base − v, base + v], drawn from the process Random, so
// a seeded run repeats exactly. Game thread only.
#include "platform/base/Color.h"
#include "platform/base/RefPtr.h"
#include "platform/base/Value.h"
#include "platform/engine/Node.h"
#include "platform/render/BlendFunc.h"

#include <string>
#include <vector>

namespace eng {

class Texture2D;

class ParticleSystem : public Node {
public:
    enum class Mode { GRAVITY, RADIUS };
    // FREE: particles stay where they were emitted in the world when the emitter moves; RELATIVE: they stay
    // in the emitter's parent's space; GROUPED: they move with the emitter.
    enum class PositionType { FREE, RELATIVE, GROUPED };

    static constexpr float DURATION_INFINITY = -1;
    static constexpr float START_SIZE_EQUAL_TO_END_SIZE = -1;
    static constexpr float START_RADIUS_EQUAL_TO_END_RADIUS = -1;

    // One live particle (positions in the emitter's space, relative to where it was emitted from).
    struct Particle {
        Vec2 pos, startPos;
        Color4F color, deltaColor;
        float size = 0, deltaSize = 0;
        float rotation = 0, deltaRotation = 0;
        float timeToLive = 0;
        // gravity mode
        Vec2 dir;
        float radialAccel = 0, tangentialAccel = 0;
        // radius mode
        float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
    };

    // Reads the property list `plistFile` (keys as particle editors write them); false, with one log line
    // naming the file, when it cannot be read or its emitter type is unknown.
    bool initWithFile(const std::string& plistFile);
    // The property list given to initWithFile, as given; empty for an emitter made otherwise.
    const std::string& getPlistFile() const { return plistFile_; }
    // Reads the settings from `dictionary`; texture names are taken relative to `dirname`.
    bool initWithDictionary(const ValueMap& dictionary, const std::string& dirname = "");
    // An emitter with room for `numberOfParticles` and default settings.
    virtual bool initWithTotalParticles(int numberOfParticles);
    ParticleSystem();
    ~ParticleSystem() override;

    // --- running ---
    // Stops emitting (the live particles live out their life).
    void stopSystem();
    // Emits again from the start; kills the live particles.
    void resetSystem();
    bool isActive() const { return active_; }
    // Live particles.
    int getParticleCount() const { return int(particles_.size()); }
    bool isFull() const { return int(particles_.size()) >= totalParticles_; }
    // When on, the emitter removes itself (with cleanup) when its last live particle dies.
    void setAutoRemoveOnFinish(bool autoRemove) { autoRemoveOnFinish_ = autoRemove; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }
    // Emitter life in seconds; DURATION_INFINITY (-1) for endless.
    void setDuration(float duration) { duration_ = duration; }
    float getDuration() const { return duration_; }
    // Seconds emitted so far.
    float getElapsed() const { return elapsed_; }
    // The live particles (for tests).
    const std::vector<Particle>& getParticles() const { return particles_; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // --- settings ---
    void setEmitterMode(Mode mode) { mode_ = mode; }
    Mode getEmitterMode() const { return mode_; }
    void setPositionType(PositionType type) { positionType_ = type; }
    PositionType getPositionType() const { return positionType_; }
    // Capacity; changing it drops the live particles.
    void setTotalParticles(int total);
    int getTotalParticles() const { return totalParticles_; }
    // Particles per second (read from the file as capacity / life).
    void setEmissionRate(float rate) { emissionRate_ = rate; }
    float getEmissionRate() const { return emissionRate_; }
    // The emission point in the emitter's space, and the half-size of the emission area.
    void setSourcePosition(const Vec2& pos) { sourcePosition_ = pos; }
    const Vec2& getSourcePosition() const { return sourcePosition_; }
    void setPosVar(const Vec2& var) { posVar_ = var; }
    const Vec2& getPosVar() const { return posVar_; }
    void setLife(float life) { life_ = life; }
    float getLife() const { return life_; }
    void setLifeVar(float var) { lifeVar_ = var; }
    float getLifeVar() const { return lifeVar_; }
    // Emission direction, degrees (0 = +x, 90 = up).
    void setAngle(float angle) { angle_ = angle; }
    float getAngle() const { return angle_; }
    void setAngleVar(float var) { angleVar_ = var; }
    float getAngleVar() const { return angleVar_; }
    void setStartSize(float size) { startSize_ = size; }
    float getStartSize() const { return startSize_; }
    void setStartSizeVar(float var) { startSizeVar_ = var; }
    void setEndSize(float size) { endSize_ = size; }
    float getEndSize() const { return endSize_; }
    void setEndSizeVar(float var) { endSizeVar_ = var; }
    void setStartColor(const Color4F& c) { startColor_ = c; }
    const Color4F& getStartColor() const { return startColor_; }
    void setStartColorVar(const Color4F& c) { startColorVar_ = c; }
    void setEndColor(const Color4F& c) { endColor_ = c; }
    const Color4F& getEndColor() const { return endColor_; }
    void setEndColorVar(const Color4F& c) { endColorVar_ = c; }
    void setStartSpin(float spin) { startSpin_ = spin; }
    void setStartSpinVar(float var) { startSpinVar_ = var; }
    void setEndSpin(float spin) { endSpin_ = spin; }
    void setEndSpinVar(float var) { endSpinVar_ = var; }
    // Gravity mode.
    void setGravity(const Vec2& g) { gravity_ = g; }
    const Vec2& getGravity() const { return gravity_; }
    void setSpeed(float speed) { speed_ = speed; }
    float getSpeed() const { return speed_; }
    void setSpeedVar(float var) { speedVar_ = var; }
    void setRadialAccel(float a) { radialAccel_ = a; }
    void setRadialAccelVar(float var) { radialAccelVar_ = var; }
    void setTangentialAccel(float a) { tangentialAccel_ = a; }
    void setTangentialAccelVar(float var) { tangentialAccelVar_ = var; }
    void setRotationIsDir(bool on) { rotationIsDir_ = on; }
    // Radius mode.
    void setStartRadius(float r) { startRadius_ = r; }
    void setStartRadiusVar(float var) { startRadiusVar_ = var; }
    void setEndRadius(float r) { endRadius_ = r; }
    void setEndRadiusVar(float var) { endRadiusVar_ = var; }
    void setRotatePerSecond(float degrees) { rotatePerSecond_ = degrees; }
    void setRotatePerSecondVar(float var) { rotatePerSecondVar_ = var; }

    // The texture of each particle (retained); a straight-alpha texture turns the premultiplied default
    // blend (ONE, ONE_MINUS_SRC_ALPHA) into straight alpha.
    virtual void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_.get(); }
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

protected:
    // Where a particle is drawn, in the emitter's space, after the position-type correction.
    Vec2 drawPosition(const Particle& p) const;

private:
    void addParticle();
    void updateBlendFunc();
    int particleCountFrom(const ValueMap& d) const;
    uint32_t blendFactorFrom(const ValueMap& d, const char* key, uint32_t fallback) const;
    Vec2 currentEmitterPosition() const;

    std::vector<Particle> particles_;
    int totalParticles_ = 0;
    bool active_ = true;
    float duration_ = DURATION_INFINITY;
    float elapsed_ = 0;
    float emitCounter_ = 0;
    float emissionRate_ = 0;
    bool autoRemoveOnFinish_ = false;
    Mode mode_ = Mode::GRAVITY;
    PositionType positionType_ = PositionType::FREE;

    Vec2 sourcePosition_, posVar_;
    float life_ = 0, lifeVar_ = 0;
    float angle_ = 0, angleVar_ = 0;
    float startSize_ = 0, startSizeVar_ = 0, endSize_ = 0, endSizeVar_ = 0;
    Color4F startColor_, startColorVar_{0, 0, 0, 0}, endColor_, endColorVar_{0, 0, 0, 0};
    float startSpin_ = 0, startSpinVar_ = 0, endSpin_ = 0, endSpinVar_ = 0;
    Vec2 gravity_;
    float speed_ = 0, speedVar_ = 0;
    float radialAccel_ = 0, radialAccelVar_ = 0, tangentialAccel_ = 0, tangentialAccelVar_ = 0;
    bool rotationIsDir_ = false;
    float startRadius_ = 0, startRadiusVar_ = 0, endRadius_ = 0, endRadiusVar_ = 0;
    float rotatePerSecond_ = 0, rotatePerSecondVar_ = 0;
    float yCoordFlipped_ = 1;

    RefPtr<Texture2D> texture_;
    BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
    std::string plistFile_;
};

} // namespace eng

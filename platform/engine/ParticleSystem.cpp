/*
 * Turns a property list of emitter settings into a running particle simulation. Loading first
 * resets the emitter to its defaults, then overwrites them key by key, and settles the blend mode
 * once the texture is known. While the node is on stage, update() emits new particles at the
 * configured rate, then ages and moves the live ones and drops the dead. A particle gets its
 * random values and its per-second deltas at birth, so the per-frame step mostly just adds delta
 * times dt. The emitter's position at birth is stored with the particle, and drawPosition()
 * compares it with the current one to apply the position type.
 */
#include "platform/engine/ParticleSystem.h"

#include "platform/base/Log.h"
#include "platform/base/NumberConversion.h"
#include "platform/base/Random.h"
#include "platform/files/FileUtils.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace eng {
namespace {

constexpr float kDegToRad = 0.017453292519943295f;

// Uniform in [-1, 1] from the process generator.
float minus1To1()
{
    return Random::range(-1.0f, 1.0f);
}

float clamp01(float v)
{
    return std::min(1.0f, std::max(0.0f, v));
}

// Returns a reference, either into the map or to the shared null value, so the result must not
// outlive the map.
const Value& lookup(const ValueMap& map, const char* key)
{
    auto it = map.find(key);
    return it == map.end() ? Value::Null : it->second;
}

// The fallback stands in only for a missing or null entry; a key present with the value 0 yields
// 0.
float num(const ValueMap& map, const char* key, float fallback = 0)
{
    const Value& v = lookup(map, key);
    return v.isNull() ? fallback : v.asFloat();
}

// More than any effect draws; a file asking for more is clamped rather than allowed to exhaust memory.
constexpr int kMaxParticlesFromFile = 10000;

// The blend factors OpenGL ES 2 knows.
bool isBlendFactor(double v)
{
    // The comparison is made in double and is exact, so a fractional value such as 770.5 is
    // rejected instead of being truncated to 770 (0x0302).
    constexpr double kFactors[] = {0,      1,      0x0300, 0x0301, 0x0302, 0x0303, 0x0304, 0x0305,
                                   0x0306, 0x0307, 0x0308, 0x8001, 0x8002, 0x8003, 0x8004};
    return std::find(std::begin(kFactors), std::end(kFactors), v) != std::end(kFactors);
}

} // namespace

// A count from the file: within [0, kMaxParticlesFromFile], logged when the file asks for something else.
int ParticleSystem::particleCountFrom(const ValueMap& d) const
{
    const double asked = lookup(d, "maxParticles").asDouble();
    const int count = clampToInt(asked, 0, kMaxParticlesFromFile);
    // Comparing as double catches fractional requests as well as those out of range: 20000 gives
    // 10000 and a log line.
    if (double(count) != asked)
        logTagged(LogPriority::Warn, "particle", "particle file \"%s\": maxParticles %g is out of range; using %d",
                  plistFile_.c_str(), asked, count);
    return count;
}

// A blend factor from the file, or `fallback` (logged) when the value is none OpenGL knows.
uint32_t ParticleSystem::blendFactorFrom(const ValueMap& d, const char* key, uint32_t fallback) const
{
    const Value& v = lookup(d, key);
    // A missing key is normal and takes the fallback silently; only a value that is present but
    // unknown gets logged.
    if (v.isNull())
        return fallback;
    const double asked = v.asDouble();
    if (isBlendFactor(asked))
        return uint32_t(asked);
    logTagged(LogPriority::Warn, "particle", "particle file \"%s\": %s %g is not a blend factor; using %u",
              plistFile_.c_str(), key, asked, fallback);
    return fallback;
}

ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

bool ParticleSystem::initWithTotalParticles(int numberOfParticles)
{
    if (!Node::init())
        return false;
    totalParticles_ = std::max(0, numberOfParticles);
    particles_.clear();
    // Room for the full capacity is reserved up front; update() never emits past totalParticles_,
    // so push_back does not reallocate during play.
    particles_.reserve(std::size_t(totalParticles_));
    active_ = true;
    blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
    positionType_ = PositionType::FREE;
    mode_ = Mode::GRAVITY;
    autoRemoveOnFinish_ = false;
    return true;
}

bool ParticleSystem::initWithFile(const std::string& plistFile)
{
    // Stored before anything can fail, because the log messages and the texture name lookup in the
    // later steps read it.
    plistFile_ = plistFile;
    const std::string full = FileUtils::getInstance()->fullPathForFilename(plistFile);
    if (full.empty()) {
        logTagged(LogPriority::Warn, "particle", "particle file not found: \"%s\"", plistFile.c_str());
        return false;
    }
    const ValueMap dictionary = FileUtils::getInstance()->getValueMapFromFile(full);
    if (dictionary.empty()) {
        logTagged(LogPriority::Warn, "particle", "particle file \"%s\" holds no dictionary", plistFile.c_str());
        return false;
    }
    // The slash is kept because the texture name is appended directly: "fx/fire.plist" gives
    // "fx/". A path without a slash gives an empty directory.
    const auto slash = full.rfind('/');
    return initWithDictionary(dictionary, slash == std::string::npos ? "" : full.substr(0, slash + 1));
}

bool ParticleSystem::initWithDictionary(const ValueMap& d, const std::string& dirname)
{
    // Must come before the settings are read: it resets the mode and the blend function, which
    // would otherwise wipe out the values from the file.
    if (!initWithTotalParticles(particleCountFrom(d)))
        return false;
    const double emitterType = lookup(d, "emitterType").asDouble();
    if (emitterType != 0 && emitterType != 1) {
        logTagged(LogPriority::Warn, "particle", "particle file \"%s\": unknown emitterType %g", plistFile_.c_str(),
                  emitterType);
        return false;
    }
    mode_ = emitterType == 0 ? Mode::GRAVITY : Mode::RADIUS;

    angle_ = num(d, "angle");
    angleVar_ = num(d, "angleVariance");
    // A file without a duration makes an endless emitter.
    duration_ = num(d, "duration", DURATION_INFINITY);
    blend_.src = blendFactorFrom(d, "blendFuncSource", BlendFunc::ALPHA_PREMULTIPLIED.src);
    blend_.dst = blendFactorFrom(d, "blendFuncDestination", BlendFunc::ALPHA_PREMULTIPLIED.dst);
    startColor_ = Color4F(num(d, "startColorRed"), num(d, "startColorGreen"), num(d, "startColorBlue"),
                          num(d, "startColorAlpha"));
    startColorVar_ = Color4F(num(d, "startColorVarianceRed"), num(d, "startColorVarianceGreen"),
                             num(d, "startColorVarianceBlue"), num(d, "startColorVarianceAlpha"));
    endColor_ = Color4F(num(d, "finishColorRed"), num(d, "finishColorGreen"), num(d, "finishColorBlue"),
                        num(d, "finishColorAlpha"));
    endColorVar_ = Color4F(num(d, "finishColorVarianceRed"), num(d, "finishColorVarianceGreen"),
                           num(d, "finishColorVarianceBlue"), num(d, "finishColorVarianceAlpha"));
    startSize_ = num(d, "startParticleSize");
    startSizeVar_ = num(d, "startParticleSizeVariance");
    endSize_ = num(d, "finishParticleSize");
    endSizeVar_ = num(d, "finishParticleSizeVariance");
    // The editors' source position is the emitter's position (usually replaced by setPosition afterwards).
    setPosition(Vec2(num(d, "sourcePositionx"), num(d, "sourcePositiony")));
    // The file's source position has already gone into the node's position; keeping it here as
    // well would offset the particles twice.
    sourcePosition_ = Vec2();
    posVar_ = Vec2(num(d, "sourcePositionVariancex"), num(d, "sourcePositionVariancey"));
    startSpin_ = num(d, "rotationStart");
    startSpinVar_ = num(d, "rotationStartVariance");
    endSpin_ = num(d, "rotationEnd");
    endSpinVar_ = num(d, "rotationEndVariance");

    // Only the keys of the chosen mode are read; the other mode's fields keep whatever they held.
    if (mode_ == Mode::GRAVITY) {
        gravity_ = Vec2(num(d, "gravityx"), num(d, "gravityy"));
        speed_ = num(d, "speed");
        speedVar_ = num(d, "speedVariance");
        radialAccel_ = num(d, "radialAcceleration");
        radialAccelVar_ = num(d, "radialAccelVariance");
        tangentialAccel_ = num(d, "tangentialAcceleration");
        tangentialAccelVar_ = num(d, "tangentialAccelVariance");
        rotationIsDir_ = lookup(d, "rotationIsDir").asBool();
    } else {
        // Particles start at maxRadius and end at minRadius, so with the larger value first they
        // spiral inwards.
        startRadius_ = num(d, "maxRadius");
        startRadiusVar_ = num(d, "maxRadiusVariance");
        endRadius_ = num(d, "minRadius");
        endRadiusVar_ = num(d, "minRadiusVariance");
        rotatePerSecond_ = num(d, "rotatePerSecond");
        rotatePerSecondVar_ = num(d, "rotatePerSecondVariance");
    }
    // Only the sign counts: any negative value flips the vertical axis, while zero, positive or
    // missing leaves it alone.
    yCoordFlipped_ = num(d, "yCoordFlipped", 1) < 0 ? -1.0f : 1.0f;

    life_ = num(d, "particleLifespan");
    lifeVar_ = num(d, "particleLifespanVariance");
    // Capacity over lifespan keeps the system about full in steady state: 100 particles living 2 s
    // give 50 per second. A lifespan of zero or less gives rate 0, and update() then emits
    // nothing.
    emissionRate_ = life_ > 0 ? float(totalParticles_) / life_ : 0;

    const std::string givenName = lookup(d, "textureFileName").asString();
    const std::string textureName = givenName.empty() ? "" : FileUtils::nameInsidePack(givenName, plistFile_);
    if (!textureName.empty()) {
        Texture2D* texture = nullptr;
        // An image beside the property list wins over one found by the bare name. Finding neither
        // is logged but does not fail the load.
        if (!dirname.empty() && FileUtils::getInstance()->isFileExist(dirname + textureName))
            texture = TextureCache::getInstance()->addImage(dirname + textureName);
        if (!texture)
            texture = TextureCache::getInstance()->addImage(textureName);
        if (texture)
            setTexture(texture);
        else
            logTagged(LogPriority::Warn, "particle", "particle file \"%s\": texture \"%s\" not found%s",
                      plistFile_.c_str(), givenName.c_str(),
                      lookup(d, "textureImageData").isNull() ? "" : " (embedded textureImageData is not read)");
    }
    // Needed even though setTexture() does the same: a texture set before this load stays when the
    // file names none, and the blend function has just been read anew.
    updateBlendFunc();
    return true;
}

void ParticleSystem::setTexture(Texture2D* texture)
{
    texture_ = texture;
    updateBlendFunc();
}

// Only the exact premultiplied default pair is replaced; any other pair is taken as a deliberate
// choice and kept.
void ParticleSystem::updateBlendFunc()
{
    // Our textures are straight alpha: the premultiplied default would add the full colour of transparent
    // texels, so it becomes straight-alpha blending.
    if (texture_ && !texture_->hasPremultipliedAlpha() && blend_ == BlendFunc::ALPHA_PREMULTIPLIED)
        blend_ = BlendFunc::ALPHA_NON_PREMULTIPLIED;
}

// The emission rate is left as it is, so a rate derived from the old capacity stays in force until
// setEmissionRate() is called.
void ParticleSystem::setTotalParticles(int total)
{
    totalParticles_ = std::max(0, total);
    particles_.clear();
    particles_.reserve(std::size_t(totalParticles_));
}

void ParticleSystem::onEnter()
{
    Node::onEnter();
    // After the per-frame updates of priority 0, so a node moved in its update emits from the new place.
    scheduleUpdateWithPriority(1);
}

void ParticleSystem::onExit()
{
    unscheduleUpdate();
    Node::onExit();
}

void ParticleSystem::stopSystem()
{
    active_ = false;
    elapsed_ = duration_;
    emitCounter_ = 0;
}

void ParticleSystem::resetSystem()
{
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    particles_.clear();
}

// The result is in world space for FREE, in the parent's space for RELATIVE and zero for GROUPED.
// addParticle() and drawPosition() both use it and subtract one result from the other, so the
// position type should not change while particles are alive.
Vec2 ParticleSystem::currentEmitterPosition() const
{
    if (positionType_ == PositionType::FREE)
        return convertToWorldSpace(Vec2::ZERO);
    if (positionType_ == PositionType::RELATIVE)
        return getPosition();
    return Vec2::ZERO;
}

// The random draws come from the shared generator, so adding, removing or reordering one shifts
// the values that follow in a seeded run.
void ParticleSystem::addParticle()
{
    Particle p;
    p.timeToLive = std::max(0.0f, life_ + lifeVar_ * minus1To1());
    p.pos.x = sourcePosition_.x + posVar_.x * minus1To1();
    p.pos.y = sourcePosition_.y + posVar_.y * minus1To1();

    const Color4F start(clamp01(startColor_.r + startColorVar_.r * minus1To1()),
                        clamp01(startColor_.g + startColorVar_.g * minus1To1()),
                        clamp01(startColor_.b + startColorVar_.b * minus1To1()),
                        clamp01(startColor_.a + startColorVar_.a * minus1To1()));
    const Color4F end(clamp01(endColor_.r + endColorVar_.r * minus1To1()),
                      clamp01(endColor_.g + endColorVar_.g * minus1To1()),
                      clamp01(endColor_.b + endColorVar_.b * minus1To1()),
                      clamp01(endColor_.a + endColorVar_.a * minus1To1()));
    p.color = start;
    // Guards the divisions below against a zero lifespan. Such a particle is removed by the
    // update() that emitted it, so its huge deltas are never applied.
    const float ttl = p.timeToLive > 0 ? p.timeToLive : 1e-6f;
    // Change per second: red going from 0.2 to 1.0 over 2 s gives 0.4.
    p.deltaColor = Color4F((end.r - start.r) / ttl, (end.g - start.g) / ttl, (end.b - start.b) / ttl,
                           (end.a - start.a) / ttl);

    const float startSize = std::max(0.0f, startSize_ + startSizeVar_ * minus1To1());
    p.size = startSize;
    // The marker is tested before any variance is added, since a randomised value would no longer
    // equal it.
    if (endSize_ == START_SIZE_EQUAL_TO_END_SIZE) {
        p.deltaSize = 0;
    } else {
        const float endSize = std::max(0.0f, endSize_ + endSizeVar_ * minus1To1());
        p.deltaSize = (endSize - startSize) / ttl;
    }

    const float startSpin = startSpin_ + startSpinVar_ * minus1To1();
    const float endSpin = endSpin_ + endSpinVar_ * minus1To1();
    p.rotation = startSpin;
    p.deltaRotation = (endSpin - startSpin) / ttl;

    p.startPos = currentEmitterPosition();

    const float a = (angle_ + angleVar_ * minus1To1()) * kDegToRad;
    if (mode_ == Mode::GRAVITY) {
        const float s = speed_ + speedVar_ * minus1To1();
        p.dir = Vec2(std::cos(a) * s, std::sin(a) * s);
        p.radialAccel = radialAccel_ + radialAccelVar_ * minus1To1();
        p.tangentialAccel = tangentialAccel_ + tangentialAccelVar_ * minus1To1();
        // Replaces the random start spin with the heading at birth, converted from radians to
        // degrees. It is not recomputed as the particle curves, and deltaRotation still applies.
        if (rotationIsDir_)
            p.rotation = -p.dir.getAngle() / kDegToRad;
    } else {
        const float startRadius = startRadius_ + startRadiusVar_ * minus1To1();
        // Follows the already randomised start radius, which makes deltaRadius exactly zero.
        const float endRadius = endRadius_ == START_RADIUS_EQUAL_TO_END_RADIUS
                                    ? startRadius
                                    : endRadius_ + endRadiusVar_ * minus1To1();
        p.radius = startRadius;
        p.deltaRadius = (endRadius - startRadius) / ttl;
        p.angle = a;
        // Held in radians per second, since update() adds it to an angle in radians: 180 in the
        // settings becomes about 3.14 here.
        p.degreesPerSecond = (rotatePerSecond_ + rotatePerSecondVar_ * minus1To1()) * kDegToRad;
    }
    particles_.push_back(p);
}

void ParticleSystem::update(float dt)
{
    if (active_ && emissionRate_ > 0) {
        // Counting only while there is room keeps a full system from bursting when particles die.
        if (!isFull())
            emitCounter_ += dt;
        const int room = totalParticles_ - int(particles_.size());
        // A tiny lifespan makes the rate huge: the count is clamped to the room before it becomes an int.
        const int emit = clampToInt(std::floor(double(emitCounter_) * emissionRate_ + 1e-6), 0, std::max(0, room));
        for (int i = 0; i < emit; ++i)
            addParticle();
        // Only the time paid for by the emitted particles is taken off, so fractions carry over:
        // 0.05 s less 2/50 leaves 0.01 s for the next frame.
        emitCounter_ -= float(emit) / emissionRate_;
        // The addend above can round the count up, which would leave the counter slightly
        // negative.
        if (emitCounter_ < 0)
            emitCounter_ = 0;
        // The emitter's clock runs only inside this branch, so time spent with a zero emission
        // rate does not count towards the duration.
        elapsed_ += dt;
        if (duration_ != DURATION_INFINITY && elapsed_ > duration_)
            stopSystem();
    }

    bool someDied = false;
    // The index advances only for survivors: after a removal, slot i holds the former last
    // particle, which still needs its step. Particles emitted above are stepped by the same dt.
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) {
            // Order does not matter for drawing additive or sparse effects; swap-remove keeps it O(1).
            particles_[i] = particles_.back();
            particles_.pop_back();
            someDied = true;
            continue;
        }
        if (mode_ == Mode::GRAVITY) {
            Vec2 radial;
            // Normalising a zero vector has no direction to return, so a particle exactly at the
            // origin gets no radial or tangential pull this frame.
            if (p.pos.x != 0 || p.pos.y != 0)
                radial = p.pos.getNormalized();
            // The radial direction turned by 90 degrees counterclockwise: (1, 0) becomes (0, 1).
            Vec2 tangential(-radial.y, radial.x);
            radial *= p.radialAccel;
            tangential *= p.tangentialAccel;
            // Velocity is updated before position, so this frame's acceleration already affects
            // this frame's movement.
            p.dir += (radial + tangential + gravity_) * dt;
            p.pos.x += p.dir.x * dt;
            p.pos.y += p.dir.y * dt * yCoordFlipped_;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            // The position is rebuilt from angle and radius each frame, which discards the random
            // source offset given at birth. The minus signs put angle 0 on the left: radius 50
            // gives x = -50.
            p.pos.x = -std::cos(p.angle) * p.radius;
            p.pos.y = -std::sin(p.angle) * p.radius * yCoordFlipped_;
        }
        // No clamp is needed here: both end colours were clamped at birth, and a particle still
        // alive has not yet reached the end of its fade.
        p.color.r += p.deltaColor.r * dt;
        p.color.g += p.deltaColor.g * dt;
        p.color.b += p.deltaColor.b * dt;
        p.color.a += p.deltaColor.a * dt;
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }
    // Requiring a death in this very call keeps an emitter that has not emitted anything yet from
    // removing itself.
    if (someDied && particles_.empty() && autoRemoveOnFinish_) {
        unscheduleUpdate();
        if (getParent()) {
            // The parent may hold the last reference; this one keeps the object alive until
            // removeChild() has returned.
            RefPtr<ParticleSystem> keep(this);
            getParent()->removeChild(this, true);
        }
    }
}

Vec2 ParticleSystem::drawPosition(const Particle& p) const
{
    if (positionType_ == PositionType::GROUPED)
        return p.pos;
    // Undo the emitter's movement since the particle was emitted.
    return p.pos - (currentEmitterPosition() - p.startPos);
}

} // namespace eng

/*
 * Turns an emitter's particles into textured quads and sends them to the renderer. draw() has
 * buildQuads() lay the quads out in emitter space, then applies the node transform to every corner
 * on the CPU and submits indexed triangles in batches. Quads are rebuilt on each draw from the
 * current particles, so nothing is cached between frames.
 */
#include "platform/engine/ParticleSystemQuad.h"

#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

uint8_t toByte(float v)
{
    return uint8_t(std::lround(std::min(1.0f, std::max(0.0f, v)) * 255.0f));
}

// Quads per draw call, so each batch stays within 16-bit indices.
constexpr std::size_t kQuadsPerDraw = 16000;

} // namespace

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plistFile)
{
    auto* system = new ParticleSystemQuad();
    if (!system->initWithFile(plistFile)) {
        delete system;
        return nullptr;
    }
    system->autorelease();
    return system;
}

ParticleSystemQuad* ParticleSystemQuad::create(const ValueMap& dictionary)
{
    auto* system = new ParticleSystemQuad();
    if (!system->initWithDictionary(dictionary)) {
        delete system;
        return nullptr;
    }
    system->autorelease();
    return system;
}

ParticleSystemQuad* ParticleSystemQuad::createWithTotalParticles(int numberOfParticles)
{
    auto* system = new ParticleSystemQuad();
    if (!system->initWithTotalParticles(numberOfParticles)) {
        delete system;
        return nullptr;
    }
    system->autorelease();
    return system;
}

ParticleSystemQuad::ParticleSystemQuad() = default;

void ParticleSystemQuad::buildQuads(std::vector<V2F_C4B_T2F_Quad>& quads) const
{
    quads.clear();
    quads.reserve(getParticles().size());
    const uint8_t opacity = getDisplayedOpacity();
    for (const Particle& p : getParticles()) {
        const Vec2 c = drawPosition(p);
        const float half = p.size / 2;
        // Only alpha takes the node's opacity, by truncating integer division: alpha 200 at
        // opacity 128 gives 25600 / 255 = 100.
        const Color4B color(toByte(p.color.r), toByte(p.color.g), toByte(p.color.b),
                            uint8_t(toByte(p.color.a) * opacity / 255));
        // Rotation is clockwise in degrees, like a node's.
        const float r = -p.rotation * 0.017453292519943295f;
        const float cr = std::cos(r), sr = std::sin(r);
        // Rotates the offset about the particle's centre. At rotation 90, cr is about 0 and sr is
        // -1, so the top-left offset (-h, h) lands at (h, h).
        auto corner = [&](float dx, float dy, float u, float v) {
            V2F_C4B_T2F vert;
            vert.x = c.x + dx * cr - dy * sr;
            vert.y = c.y + dx * sr + dy * cr;
            vert.color = color;
            vert.u = u;
            vert.v = v;
            return vert;
        };
        V2F_C4B_T2F_Quad q;
        q.bl = corner(-half, -half, 0, 1);
        q.br = corner(half, -half, 1, 1);
        q.tl = corner(-half, half, 0, 0);
        q.tr = corner(half, half, 1, 0);
        quads.push_back(q);
    }
}

void ParticleSystemQuad::draw(Renderer& renderer, const AffineTransform& m)
{
    if (getParticles().empty())
        return;
    std::vector<V2F_C4B_T2F_Quad> quads;
    buildQuads(quads);
    std::vector<V2F_C4B_T2F> vertices;
    std::vector<uint16_t> indices;
    for (std::size_t first = 0; first < quads.size(); first += kQuadsPerDraw) {
        // A full batch uses 64000 vertices, so its highest index is 63999. 40000 quads go out as
        // 16000, 16000 and 8000.
        const std::size_t n = std::min(kQuadsPerDraw, quads.size() - first);
        vertices.clear();
        indices.clear();
        for (std::size_t i = 0; i < n; ++i) {
            const V2F_C4B_T2F_Quad& q = quads[first + i];
            for (V2F_C4B_T2F v : {q.bl, q.br, q.tl, q.tr}) {
                // Both coordinates are saved first because the new y still needs the old x.
                const double x = v.x, y = v.y;
                v.x = float(m.a * x + m.c * y + m.tx);
                v.y = float(m.b * x + m.d * y + m.ty);
                vertices.push_back(v);
            }
            const auto base = uint16_t(i * 4);
            // Corners were pushed in the order bl, br, tl, tr, so these are the triangles bl-br-tl
            // and br-tr-tl, wound the same way.
            for (uint16_t k : {0, 1, 2, 1, 3, 2})
                indices.push_back(uint16_t(base + k));
        }
        renderer.drawTriangles(getTexture(), vertices.data(), vertices.size(), indices.data(), indices.size(),
                               getBlendFunc(), getGLProgramState());
    }
}

} // namespace eng

#pragma once
#include "platform/engine/ParticleSystem.h"
#include "platform/render/Vertex.h"

#include <string>
#include <vector>

namespace eng {

// A particle emitter drawn as one textured quad per particle (centred on the particle, its size wide,
// turned by its rotation, in its colour). Game thread only.
class ParticleSystemQuad : public ParticleSystem {
public:
    // The emitter of the property list `plistFile` (resolved through the asset search paths); nullptr, with
    // one log line naming the file, when it cannot be read.
    static ParticleSystemQuad* create(const std::string& plistFile);
    // An emitter described by `dictionary` (textures relative to the working directory / search paths).
    static ParticleSystemQuad* create(const ValueMap& dictionary);
    // An empty emitter with room for `numberOfParticles`.
    static ParticleSystemQuad* createWithTotalParticles(int numberOfParticles);
    ParticleSystemQuad();

    // The quads drawn now, in the emitter's space (for tests).
    void buildQuads(std::vector<V2F_C4B_T2F_Quad>& quads) const;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
};

} // namespace eng

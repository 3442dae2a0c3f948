#pragma once
// A sprite drawn through a shader of its own that turns every colour of its picture about the grey axis of
// the RGB cube by a hue angle (radians, never reduced to one turn) and applies the sprite's displayed
// opacity. The disco stage uses two: its coloured stage light and its close button (hue 0).
//
// All hue sprites share one program, kept in the engine's program cache under "hue_program": the engine's
// sprite vertex stage without a model-view matrix paired with the fragment text of shaderBody(). Each sprite
// has its own program state holding its uniforms: "u_hue", the 3 × 3 colour matrix (hue rotation times the
// displayed opacity / 255, uploaded untransposed at each draw by hueUniformCallback), and "u_alpha", the
// displayed opacity / 255. The vertex colour is not used, so a tint set on the sprite changes nothing.
// Game (render) thread only.
#include "platform/engine/Sprite.h"

#include <string>

namespace eng {
class GLProgram;
struct Uniform;
}

// A 3 × 3 float matrix, rows first.
using HueMat3 = float[3][3];

// Fills `m` with rows (1, 0, 0), (0, rc, rs), (0, -rs, rc).
void xRotateMat(HueMat3 m, float rs, float rc);
// Fills `m` with rows (rc, 0, -rs), (0, 1, 0), (rs, 0, rc).
void yRotateMat(HueMat3 m, float rs, float rc);
// Fills `m` with rows (rc, rs, 0), (-rs, rc, 0), (0, 0, 1).
void zRotateMat(HueMat3 m, float rs, float rc);
// Writes b × a into c through a temporary, so c may be b (or a).
void matrixMult(const HueMat3 a, const HueMat3 b, HueMat3 c);
// Fills `m` with the rotation of colours about the grey axis by `hue` radians (float steps as the game makes
// them: about rows (A, P, Q), (Q, A, P), (P, Q, A) with A = cos + (1 - cos)/3, P, Q = (1 - cos)/3 ± sin/√3).
void hueMatrix(HueMat3 m, float hue);
// Multiplies each of the nine elements by `alpha`.
void premultiplyAlpha(HueMat3 m, float alpha);

class SpriteWithHue : public eng::Sprite {
public:
    // The name of the shared program in the engine's program cache.
    static constexpr const char* kProgramName = "hue_program";

    // A hue sprite showing the whole image `filename`, hue 0, with its shader set up (autoreleased); nullptr
    // (one log line naming the file) when there is no image of that name.
    static SpriteWithHue* create(const std::string& filename);

    SpriteWithHue();
    // Retires the upload call-back, which points back at this sprite.
    ~SpriteWithHue() override;

    // Loads the image as a texture and initialises from all of it (ends in the two initialisers below);
    // false when the file has no image.
    bool initWithFile(const std::string& filename);
    // Initialises from `rect` of `texture`, not rotated.
    bool initWithTexture(eng::Texture2D* texture, const eng::Rect& rect);
    // The base sprite initialisation; only when it succeeds, setupDefaultSettings and initShader. Returns the
    // base result.
    bool initWithTexture(eng::Texture2D* texture, const eng::Rect& rect, bool rotated);

    // Stores the angle (radians, any value) and recomputes the colour matrix; "u_alpha" is not touched.
    void setHue(float hue);
    // The angle set last; 0 after initialisation.
    float getHue() const { return hue_; }
    // hue := 0.
    void setupDefaultSettings();
    // Takes "hue_program" from the cache (building and caching it on first use), gives the sprite a program
    // state of its own and runs the colour update. Without GL (the program cannot be built) it logs once and
    // the sprite keeps the default sprite program.
    void initShader();
    // The fragment shader text (colorRotationShaderBody()).
    const char* shaderBody() const;
    static const char* colorRotationShaderBody();
    // Recomputes the colour matrix (hue rotation × getAlpha()) and binds its upload to "u_hue".
    void updateColorMatrix();
    // Sets "u_alpha" in the sprite's program state to getAlpha().
    void updateAlpha();
    // The displayed opacity (after cascading) / 255.
    float getAlpha() const;
    // Uploads the colour matrix to `uniform` as one 3 × 3 matrix, rows first, not transposed.
    void hueUniformCallback(eng::GLProgram* program, eng::Uniform* uniform);
    // The colour matrix as it stands (what the next draw uploads as "u_hue").
    const HueMat3& getColorMatrix() const { return colorMatrix_; }

protected:
    // The base colour update, then updateColorMatrix, then updateAlpha; the engine runs it whenever the
    // displayed colour or opacity changes.
    void updateColor() override;

private:
    float hue_ = 0;
    HueMat3 colorMatrix_ = {};
};

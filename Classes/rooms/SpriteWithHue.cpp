/*
 * Draws a sprite with its colours turned round the grey axis by a hue angle, using a fragment
 * program of its own. Initialisation resets the hue, fetches or builds the program and installs
 * its state; from then on setHue() and updateColor() rebuild the colour matrix on the CPU, and a
 * uniform callback uploads it when the sprite is drawn. Opacity travels in two parts, inside the
 * matrix for the colour and in u_alpha for the alpha channel, so both have to be refreshed when it
 * changes.
 */
#include "rooms/SpriteWithHue.h"

#include "platform/base/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/render/GLProgram.h"
#include "platform/render/GLProgramCache.h"
#include "platform/render/GLProgramState.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureCache.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <cstring>
#include <new>

namespace {

// No vertex colour is read here, so a tint set on the sprite does not show; opacity arrives only
// through the two uniforms.
const char* const kHueFragment = R"(
#ifdef GL_ES
precision mediump float;
#endif
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform mat3 u_hue;
uniform float u_alpha;

void main()
{
    vec4 pixColor = texture2D(u_texture, v_texCoord);
    vec3 rgbColor = u_hue * pixColor.rgb;
    gl_FragColor = vec4(rgbColor, pixColor.a * u_alpha);
}
)";

void fill(HueMat3 m, const float (&rows)[3][3])
{
    // `rows` is a reference to the array, so sizeof gives all nine floats; sizeof(m) would be the
    // size of a pointer.
    std::memcpy(m, rows, sizeof(rows));
}

// m := m × t, the way every step of the hue rotation is formed.
void multiplyInto(HueMat3 m, const HueMat3 t)
{
    matrixMult(t, m, m);
}

} // namespace

void xRotateMat(HueMat3 m, float rs, float rc)
{
    fill(m, {{1, 0, 0}, {0, rc, rs}, {0, -rs, rc}});
}

void yRotateMat(HueMat3 m, float rs, float rc)
{
    fill(m, {{rc, 0, -rs}, {0, 1, 0}, {rs, 0, rc}});
}

void zRotateMat(HueMat3 m, float rs, float rc)
{
    fill(m, {{rc, rs, 0}, {-rs, rc, 0}, {0, 0, 1}});
}

// Writes b × a, second argument on the left. The product is formed in a temporary, so c may be the
// same matrix as a or b, which multiplyInto() relies on.
void matrixMult(const HueMat3 a, const HueMat3 b, HueMat3 c)
{
    float t[3][3];
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            t[y][x] = b[y][0] * a[0][x] + b[y][1] * a[1][x] + b[y][2] * a[2][x];
    std::memcpy(c, t, sizeof(t));
}

// The hue is in radians. Taken as a row vector, grey (1, 1, 1) becomes (1, 0, √2) after the x turn
// and (0, 0, √3) after the y turn, so the z turn leaves it alone and greys keep their colour. A
// hue of 2π/3 carries pure red to pure green.
void hueMatrix(HueMat3 m, float hue)
{
    // Turn the grey axis onto z, rotate about z by the hue, turn back. Each constant is rounded to float
    // where the game rounds it, so the stored matrix is the game's to the last bit.
    float mag = 1.4142135f;
    const float xrs = 1 / mag;
    const float xrc = 1 / mag;
    xRotateMat(m, xrs, xrc);

    mag = 1.7320508f;
    const float yrs = -1 / mag;
    const float yrc = float(1.4142135623730951 / double(mag));
    float t[3][3];
    yRotateMat(t, yrs, yrc);
    multiplyInto(m, t);

    const float zrs = float(std::sin(double(hue)));
    const float zrc = float(std::cos(double(hue)));
    zRotateMat(t, zrs, zrc);
    multiplyInto(m, t);

    yRotateMat(t, -yrs, yrc);
    multiplyInto(m, t);

    xRotateMat(t, -xrs, xrc);
    multiplyInto(m, t);
}

void premultiplyAlpha(HueMat3 m, float alpha)
{
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            m[y][x] *= alpha;
}

SpriteWithHue* SpriteWithHue::create(const std::string& filename)
{
    auto* sprite = new (std::nothrow) SpriteWithHue();
    if (sprite && sprite->initWithFile(filename)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

SpriteWithHue::SpriteWithHue() = default;

SpriteWithHue::~SpriteWithHue()
{
    // The state may outlive the sprite in a draw batch for a moment; it must not call back into it.
    if (eng::GLProgramState* state = getGLProgramState())
        state->setUniformCallback("u_hue", [](eng::GLProgram*, eng::Uniform*) {});
}

bool SpriteWithHue::initWithFile(const std::string& filename)
{
    const std::string path =
        filename.empty() ? std::string() : eng::FileUtils::getInstance()->fullPathForFilename(filename);
    if (path.empty()) {
        eng::log("SpriteWithHue: image not found: \"%s\"", filename.c_str());
        return false;
    }
    eng::Texture2D* texture = eng::TextureCache::getInstance()->addImage(path);
    if (!texture)
        return false;
    return initWithTexture(texture, eng::Rect(eng::Vec2::ZERO, texture->getContentSize()));
}

bool SpriteWithHue::initWithTexture(eng::Texture2D* texture, const eng::Rect& rect)
{
    return initWithTexture(texture, rect, false);
}

bool SpriteWithHue::initWithTexture(eng::Texture2D* texture, const eng::Rect& rect, bool rotated)
{
    const bool ok = eng::Sprite::initWithTexture(texture, rect, rotated);
    if (ok) {
        // Must precede initShader(), which ends in updateColor() and so builds the first matrix
        // from hue_.
        setupDefaultSettings();
        initShader();
    }
    return ok;
}

void SpriteWithHue::setHue(float hue)
{
    // The angle is absolute: the matrix is rebuilt from scratch, so repeated calls do not add up.
    hue_ = hue;
    updateColorMatrix();
}

void SpriteWithHue::setupDefaultSettings()
{
    hue_ = 0;
}

void SpriteWithHue::initShader()
{
    eng::GLProgramCache* cache = eng::GLProgramCache::getInstance();
    // The program is shared by name, so shaderBody() is consulted only when the cache has no entry
    // yet.
    eng::GLProgram* program = cache->getGLProgram(kProgramName);
    if (!program) {
        program = eng::GLProgram::createWithByteArrays(eng::GLProgram::kPositionTextureColorNoMvpVert, shaderBody());
        if (!program) {
            eng::log("SpriteWithHue: the hue program cannot be built; drawing without it");
            return;
        }
        cache->addGLProgram(program, kProgramName);
    }
    // The state has to be in place before updateColor(), which sets its uniforms on the sprite's
    // current state.
    setGLProgramState(eng::GLProgramState::getOrCreateWithGLProgram(program));
    updateColor();
}

const char* SpriteWithHue::shaderBody() const
{
    return colorRotationShaderBody();
}

const char* SpriteWithHue::colorRotationShaderBody()
{
    return kHueFragment;
}

void SpriteWithHue::updateColorMatrix()
{
    hueMatrix(colorMatrix_, hue_);
    // An opacity of 128 scales every entry by about 0.502, fading the colour in step with u_alpha.
    premultiplyAlpha(colorMatrix_, getAlpha());
    if (eng::GLProgramState* state = getGLProgramState())
        state->setUniformCallback("u_hue", [this](eng::GLProgram* program, eng::Uniform* uniform) {
            hueUniformCallback(program, uniform);
        });
}

void SpriteWithHue::updateAlpha()
{
    if (eng::GLProgramState* state = getGLProgramState())
        state->setUniformFloat("u_alpha", getAlpha());
}

float SpriteWithHue::getAlpha() const
{
    return float(getDisplayedOpacity()) / 255.0f;
}

void SpriteWithHue::hueUniformCallback(eng::GLProgram*, eng::Uniform* uniform)
{
    // GL reads the nine floats column by column, so the rows of colorMatrix_ become columns in the
    // shader. The product there equals the row vector rgb × colorMatrix_, which applies the turns
    // in the order hueMatrix() multiplies them; passing GL_TRUE would reverse the rotation.
    if (uniform)
        glUniformMatrix3fv(uniform->location, 1, GL_FALSE, &colorMatrix_[0][0]);
}

void SpriteWithHue::updateColor()
{
    eng::Sprite::updateColor();
    updateColorMatrix();
    updateAlpha();
}

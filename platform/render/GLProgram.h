#pragma once
#include "platform/base/Ref.h"

#include <string>
#include <unordered_map>

namespace eng {

// An active uniform of a linked program.
struct Uniform {
    int location = -1;
    int size = 0;      // array length (1 for a plain uniform)
    unsigned type = 0; // GL type enum (GL_FLOAT_MAT3, GL_SAMPLER_2D, ...)
    std::string name;
};

// A linked GLSL ES 1.00 program.
//
// Conventions every program here follows, so a game fragment shader pairs with the default vertex stage
// (GLProgram::kPositionTextureColorNoMvpVert):
//   attributes  a_position (vec4; x, y used), a_color (vec4, normalised bytes), a_texCoord (vec2)
//               bound to locations 0, 1 and 2 before linking;
//   varyings    v_fragmentColor (vec4: vertex colour) and v_texCoord (vec2: texture coordinate);
//   uniforms    u_projection (mat4, set by the renderer: target space -> clip space),
//               u_texture (sampler2D, unit 0: the texture of the quad being drawn).
// Vertices arrive already transformed into the target's space on the CPU, so there is no model-view matrix.
// A fragment shader must declare its float precision (e.g. "precision mediump float;").
class GLProgram : public Ref {
public:
    // Attribute names and locations.
    static constexpr const char* ATTRIBUTE_NAME_POSITION = "a_position";
    static constexpr const char* ATTRIBUTE_NAME_COLOR = "a_color";
    static constexpr const char* ATTRIBUTE_NAME_TEX_COORD = "a_texCoord";
    static constexpr int VERTEX_ATTRIB_POSITION = 0;
    static constexpr int VERTEX_ATTRIB_COLOR = 1;
    static constexpr int VERTEX_ATTRIB_TEX_COORD = 2;
    // Uniforms the renderer sets on every program it draws with.
    static constexpr const char* UNIFORM_NAME_PROJECTION = "u_projection";
    static constexpr const char* UNIFORM_NAME_SAMPLER = "u_texture";

    // Names of the default programs in GLProgramCache.
    static constexpr const char* SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP = "ShaderPositionTextureColor_noMVP";
    static constexpr const char* SHADER_NAME_POSITION_TEXTURE_COLOR = "ShaderPositionTextureColor";
    static constexpr const char* SHADER_NAME_POSITION_COLOR = "ShaderPositionColor";
    static constexpr const char* SHADER_NAME_POSITION_COLOR_NO_MVP = "ShaderPositionColor_noMVP";
    static constexpr const char* SHADER_NAME_POSITION_TEXTURE = "ShaderPositionTexture";

    // The default sources: the sprite stage (projection only, passes colour and texture coordinate on),
    // its fragment (texture × vertex colour), and the untextured colour pair.
    static const char* const kPositionTextureColorNoMvpVert;
    static const char* const kPositionTextureColorFrag;
    static const char* const kPositionColorNoMvpVert;
    static const char* const kPositionColorFrag;
    static const char* const kPositionTextureFrag;

    // Compiles and links a program from GLSL ES 1.00 sources (a GL context is made current first, creating
    // the headless one if none exists). nullptr, with one log line holding the shader's or the linker's info
    // log, when a stage fails or no GL context can be had. Autoreleased. Render thread only.
    static GLProgram* createWithByteArrays(const char* vertexSource, const char* fragmentSource);

    ~GLProgram() override;

    // The GL program name (valid on the renderer's context).
    unsigned getProgram() const { return program_; }
    // The active uniform `name`, or nullptr when the program has none of that name.
    Uniform* getUniform(const std::string& name);
    // Location of uniform `name`, -1 when absent.
    int getUniformLocation(const std::string& name) const;
    // Makes this the current GL program. Render thread only.
    void use();

    // The sources it was built from.
    const std::string& getVertexSource() const { return vertexSource_; }
    const std::string& getFragmentSource() const { return fragmentSource_; }

    // For the renderer: uploads `projection` (column-major 4×4) and binds the sampler to unit 0, only when
    // they changed since the last call.
    void setBuiltinUniforms(const float projection[16]);

private:
    GLProgram() = default;
    bool init(const char* vertexSource, const char* fragmentSource);
    // Compiles and links the stored sources on the current context; false (logged) on failure.
    bool build();
    // Builds again when the program was made on a context that is gone.
    void ensureCurrentContext();

    std::string vertexSource_, fragmentSource_;
    unsigned program_ = 0;
    unsigned generation_ = 0;
    std::unordered_map<std::string, Uniform> uniforms_;
    int projectionLocation_ = -1, samplerLocation_ = -1;
    float lastProjection_[16] = {};
    bool projectionSet_ = false;
};

} // namespace eng

/*
 * Compiles a vertex and a fragment source into a linked GL program and builds it again when the GL
 * context has been replaced. Creation stores both sources and runs build(), which records the
 * active uniforms and the context generation the program belongs to. use() compares that
 * generation with the renderer's and repeats build() from the stored sources when they differ.
 * Uniform uploads act on the current program, so use() has to come before setBuiltinUniforms().
 */
#include "platform/render/GLProgram.h"

#include "platform/base/Log.h"
#include "platform/render/Renderer.h"

#include <GLES2/gl2.h>

#include <cstring>
#include <vector>

namespace eng {

const char* const GLProgram::kPositionTextureColorNoMvpVert = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
void main()
{
    gl_Position = u_projection * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

// Multiplying lets the vertex colour tint and fade the texture: a texel alpha of 0.8 with a vertex
// alpha of 0.5 gives 0.4.
const char* const GLProgram::kPositionTextureColorFrag = R"(
precision mediump float;
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main()
{
    gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord);
}
)";

const char* const GLProgram::kPositionColorNoMvpVert = R"(
attribute vec4 a_position;
attribute vec4 a_color;
uniform mat4 u_projection;
varying lowp vec4 v_fragmentColor;
void main()
{
    gl_Position = u_projection * a_position;
    v_fragmentColor = a_color;
}
)";

const char* const GLProgram::kPositionColorFrag = R"(
precision mediump float;
varying lowp vec4 v_fragmentColor;
void main()
{
    gl_FragColor = v_fragmentColor;
}
)";

const char* const GLProgram::kPositionTextureFrag = R"(
precision mediump float;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main()
{
    gl_FragColor = texture2D(u_texture, v_texCoord);
}
)";

namespace {

std::string infoLog(GLuint object, bool isProgram)
{
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL counts the terminating null in the length, so 1 means an empty log.
    if (length <= 1)
        return "(no info log)";
    std::vector<char> text(std::size_t(length) + 1, '\0');
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    std::string s(text.data());
    while (!s.empty() && (s.back() == '\n' || s.back() == ' '))
        s.pop_back();
    return s;
}

GLuint compile(GLenum stage, const char* source)
{
    GLuint shader = glCreateShader(stage);
    if (shader == 0)
        return 0;
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        logTagged(LogPriority::Error, "shader", "%s shader failed to compile: %s",
                  stage == GL_VERTEX_SHADER ? "vertex" : "fragment", infoLog(shader, false).c_str());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

GLProgram* GLProgram::createWithByteArrays(const char* vertexSource, const char* fragmentSource)
{
    auto* program = new GLProgram();
    if (!program->init(vertexSource, fragmentSource)) {
        delete program;
        return nullptr;
    }
    program->autorelease();
    return program;
}

GLProgram::~GLProgram()
{
    // A name from an earlier context means nothing in the present one, where the same number may
    // belong to another program, so it is deleted only when the generations match.
    if (program_ != 0 && generation_ == Renderer::getContextGeneration())
        glDeleteProgram(program_);
}

bool GLProgram::init(const char* vertexSource, const char* fragmentSource)
{
    if (!vertexSource || !fragmentSource) {
        logTagged(LogPriority::Error, "shader", "program needs a vertex and a fragment source");
        return false;
    }
    vertexSource_ = vertexSource;
    fragmentSource_ = fragmentSource;
    if (!Renderer::getInstance()->ensureContext()) {
        logTagged(LogPriority::Error, "shader", "cannot build a program: no GL context");
        return false;
    }
    return build();
}

void GLProgram::ensureCurrentContext()
{
    if (generation_ == Renderer::getContextGeneration())
        return;
    // The old name went with its context, so it is dropped without glDeleteProgram. A new link
    // starts with zeroed uniforms, hence the remembered projection is forgotten too and the next
    // setBuiltinUniforms() uploads it.
    program_ = 0;
    uniforms_.clear();
    projectionSet_ = false;
    if (Renderer::getInstance()->ensureContext())
        build();
}

bool GLProgram::build()
{
    // Recorded before compiling, so sources that fail are not compiled again at each use() on the
    // same context; program_ then stays 0.
    generation_ = Renderer::getContextGeneration();
    const char* vertexSource = vertexSource_.c_str();
    const char* fragmentSource = fragmentSource_.c_str();
    const GLuint vs = compile(GL_VERTEX_SHADER, vertexSource);
    if (vs == 0)
        return false;
    const GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (fs == 0) {
        glDeleteShader(vs);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    // Attribute locations take effect only when linking, so they are bound before glLinkProgram.
    // Binding a name the shader lacks, such as a_texCoord in the colour-only stage, is allowed.
    glBindAttribLocation(program_, VERTEX_ATTRIB_POSITION, ATTRIBUTE_NAME_POSITION);
    glBindAttribLocation(program_, VERTEX_ATTRIB_COLOR, ATTRIBUTE_NAME_COLOR);
    glBindAttribLocation(program_, VERTEX_ATTRIB_TEX_COORD, ATTRIBUTE_NAME_TEX_COORD);
    glLinkProgram(program_);
    // GL only marks attached shaders for deletion and frees them along with the program, so this
    // also covers a failed link.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        logTagged(LogPriority::Error, "shader", "program failed to link: %s", infoLog(program_, true).c_str());
        glDeleteProgram(program_);
        program_ = 0;
        return false;
    }

    GLint count = 0, maxLength = 0;
    glGetProgramiv(program_, GL_ACTIVE_UNIFORMS, &count);
    glGetProgramiv(program_, GL_ACTIVE_UNIFORM_MAX_LENGTH, &maxLength);
    std::vector<char> name(std::size_t(maxLength) + 1, '\0');
    for (GLint i = 0; i < count; ++i) {
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program_, GLuint(i), maxLength, nullptr, &size, &type, name.data());
        // For a uniform declared as u_weights[4], GL reports "u_weights[0]" with size 4, and the
        // entry is stored under "u_weights".
        std::string key(name.data());
        // Arrays report "name[0]"; keep them under their plain name too.
        if (auto bracket = key.find('['); bracket != std::string::npos)
            key.resize(bracket);
        Uniform u;
        u.location = glGetUniformLocation(program_, name.data());
        u.size = size;
        u.type = type;
        u.name = key;
        uniforms_[key] = u;
    }
    projectionLocation_ = getUniformLocation(UNIFORM_NAME_PROJECTION);
    samplerLocation_ = getUniformLocation(UNIFORM_NAME_SAMPLER);
    if (samplerLocation_ >= 0) {
        // glUniform1i writes to the current program, so this one is made current, and it stays
        // current after build(). The program keeps the value, which makes once per link enough.
        glUseProgram(program_);
        glUniform1i(samplerLocation_, 0);
    }
    return true;
}

// The pointer leads into uniforms_ and goes stale when ensureCurrentContext() clears the map, so
// look it up again after use().
Uniform* GLProgram::getUniform(const std::string& name)
{
    auto it = uniforms_.find(name);
    return it == uniforms_.end() ? nullptr : &it->second;
}

int GLProgram::getUniformLocation(const std::string& name) const
{
    auto it = uniforms_.find(name);
    return it == uniforms_.end() ? -1 : it->second.location;
}

void GLProgram::use()
{
    ensureCurrentContext();
    glUseProgram(program_);
}

void GLProgram::setBuiltinUniforms(const float projection[16])
{
    if (projectionLocation_ < 0)
        return;
    // Compares all 64 bytes. The size is taken from the member because projection is a plain
    // pointer here, and its sizeof would be a pointer's.
    if (!projectionSet_ || std::memcmp(projection, lastProjection_, sizeof(lastProjection_)) != 0) {
        glUniformMatrix4fv(projectionLocation_, 1, GL_FALSE, projection);
        std::memcpy(lastProjection_, projection, sizeof(lastProjection_));
        projectionSet_ = true;
    }
}

} // namespace eng

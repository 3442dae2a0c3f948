/*
 * Stores uniform values by name and uploads them to their program on request. The setters replace
 * the data of an entry in values_ without calling GL; apply() makes the program current, looks up
 * each name and picks the GL call from the type the entry holds. Since names are resolved at each
 * apply(), the values outlast a rebuild of the program on a new context.
 */
#include "platform/render/GLProgramState.h"

#include "platform/base/Log.h"
#include "platform/render/GLProgramCache.h"

#include <GLES2/gl2.h>

namespace eng {

GLProgramState* GLProgramState::getOrCreateWithGLProgram(GLProgram* program)
{
    return create(program);
}

GLProgramState* GLProgramState::create(GLProgram* program)
{
    auto* state = new GLProgramState();
    if (!state->init(program)) {
        delete state;
        return nullptr;
    }
    state->autorelease();
    return state;
}

GLProgramState* GLProgramState::getOrCreateWithGLProgramName(const std::string& key)
{
    return create(GLProgramCache::getInstance()->getGLProgram(key));
}

// Refusing null here keeps program_ set in each state that create() returns, which apply() relies
// on.
bool GLProgramState::init(GLProgram* program)
{
    if (!program)
        return false;
    program_ = program;
    return true;
}

// Searches linearly and appends when the name is new, so a name occurs once and keeps its first
// position. The reference holds only until the next append; the setters use it at once.
GLProgramState::Entry& GLProgramState::entry(const std::string& name)
{
    for (Entry& e : values_)
        if (e.name == name)
            return e;
    values_.push_back(Entry{name, 0, false});
    return values_.back();
}

// The setter chosen decides the GL call: 1 stored as an int goes through glUniform1i, which GL
// rejects for a float uniform.
void GLProgramState::setUniformInt(const std::string& name, int value) { entry(name).data = value; }
void GLProgramState::setUniformFloat(const std::string& name, float value) { entry(name).data = value; }

void GLProgramState::setUniformVec2(const std::string& name, const Vec2& value)
{
    entry(name).data = std::array<float, 2>{value.x, value.y};
}

void GLProgramState::setUniformVec3(const std::string& name, float x, float y, float z)
{
    entry(name).data = std::array<float, 3>{x, y, z};
}

void GLProgramState::setUniformVec4(const std::string& name, float x, float y, float z, float w)
{
    entry(name).data = std::array<float, 4>{x, y, z, w};
}

// The first three elements are the first column, so a 2D translation sits in m[6] and m[7].
void GLProgramState::setUniformMat3(const std::string& name, const float (&m)[9])
{
    std::array<float, 9> a;
    std::copy(std::begin(m), std::end(m), a.begin());
    entry(name).data = a;
}

void GLProgramState::setUniformMat4(const std::string& name, const float (&m)[16])
{
    std::array<float, 16> a;
    std::copy(std::begin(m), std::end(m), a.begin());
    entry(name).data = a;
}

void GLProgramState::setUniformTexture(const std::string& name, Texture2D* texture)
{
    entry(name).data = RefPtr<Texture2D>(texture);
}

void GLProgramState::setUniformCallback(const std::string& name, UniformCallback callback)
{
    entry(name).data = std::move(callback);
}

void GLProgramState::apply()
{
    GLProgram* program = program_.get();
    // Has to come first: it may rebuild the program and refill the uniform map searched below, and
    // the glUniform calls need the program current.
    program->use();
    int textureUnit = 1;
    for (Entry& e : values_) {
        Uniform* u = program->getUniform(e.name);
        if (!u) {
            if (!e.warned) {
                logTagged(LogPriority::Warn, "shader", "program has no uniform \"%s\"", e.name.c_str());
                e.warned = true;
            }
            continue;
        }
        const GLint loc = u->location;
        std::visit(
            [&](auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, int>) {
                    glUniform1i(loc, v);
                } else if constexpr (std::is_same_v<T, float>) {
                    glUniform1f(loc, v);
                } else if constexpr (std::is_same_v<T, std::array<float, 2>>) {
                    glUniform2fv(loc, 1, v.data());
                } else if constexpr (std::is_same_v<T, std::array<float, 3>>) {
                    glUniform3fv(loc, 1, v.data());
                } else if constexpr (std::is_same_v<T, std::array<float, 4>>) {
                    glUniform4fv(loc, 1, v.data());
                } else if constexpr (std::is_same_v<T, std::array<float, 9>>) {
                    glUniformMatrix3fv(loc, 1, GL_FALSE, v.data());
                } else if constexpr (std::is_same_v<T, std::array<float, 16>>) {
                    glUniformMatrix4fv(loc, 1, GL_FALSE, v.data());
                } else if constexpr (std::is_same_v<T, RefPtr<Texture2D>>) {
                    // Units follow the order in which names were first set, and names the program
                    // lacks use none: two textures it has get units 1 and 2.
                    glActiveTexture(GL_TEXTURE0 + textureUnit);
                    glBindTexture(GL_TEXTURE_2D, v ? v->getGLName() : 0);
                    glUniform1i(loc, textureUnit);
                    ++textureUnit;
                    // Unit 0 is made active again so that later glBindTexture calls do not land on
                    // an extra unit.
                    glActiveTexture(GL_TEXTURE0);
                } else {
                    // Calling an empty std::function would throw, so an empty call-back uploads
                    // nothing.
                    if (v)
                        v(program, u);
                }
            },
            e.data);
    }
}

} // namespace eng

/*
 * Keeps one program per key and builds the default ones on first lookup from a fixed table of
 * shader sources. The map is searched before the table, so a program added under a default name
 * takes the place of the built-in one.
 */
#include "platform/render/GLProgramCache.h"

#include <cstring>

namespace eng {
namespace {

struct DefaultProgram {
    const char* key;
    const char* vertex;
    const char* fragment;
};

const DefaultProgram* findDefault(const std::string& key)
{
    // Vertices are transformed on the CPU, so the model-view variants share the projection-only stage.
    static const DefaultProgram kDefaults[] = {
        {GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP, GLProgram::kPositionTextureColorNoMvpVert,
         GLProgram::kPositionTextureColorFrag},
        {GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR, GLProgram::kPositionTextureColorNoMvpVert,
         GLProgram::kPositionTextureColorFrag},
        {GLProgram::SHADER_NAME_POSITION_TEXTURE, GLProgram::kPositionTextureColorNoMvpVert,
         GLProgram::kPositionTextureFrag},
        {GLProgram::SHADER_NAME_POSITION_COLOR, GLProgram::kPositionColorNoMvpVert, GLProgram::kPositionColorFrag},
        {GLProgram::SHADER_NAME_POSITION_COLOR_NO_MVP, GLProgram::kPositionColorNoMvpVert,
         GLProgram::kPositionColorFrag},
    };
    for (const auto& d : kDefaults)
        if (key == d.key)
            return &d;
    return nullptr;
}

} // namespace

GLProgramCache* GLProgramCache::getInstance()
{
    // Allocated once and never deleted, so no static destructor releases programs at exit, when
    // the GL context may be gone.
    static GLProgramCache* cache = new GLProgramCache();
    return cache;
}

GLProgram* GLProgramCache::getGLProgram(const std::string& key)
{
    if (auto it = programs_.find(key); it != programs_.end())
        return it->second.get();
    const DefaultProgram* d = findDefault(key);
    if (!d)
        return nullptr;
    GLProgram* program = GLProgram::createWithByteArrays(d->vertex, d->fragment);
    // A failure is not remembered, so the next lookup of this key tries to build again.
    if (!program)
        return nullptr;
    programs_[key] = program;
    return program;
}

// A null program removes the entry; for a default name, the next lookup then builds the default
// again.
void GLProgramCache::addGLProgram(GLProgram* program, const std::string& key)
{
    if (program)
        programs_[key] = program;
    else
        programs_.erase(key);
}

void GLProgramCache::removeAll()
{
    programs_.clear();
}

} // namespace eng

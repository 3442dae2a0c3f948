#pragma once
#include "platform/base/RefPtr.h"
#include "platform/render/GLProgram.h"

#include <string>
#include <unordered_map>

namespace eng {

// The process-wide programs by key. The default programs (GLProgram::SHADER_NAME_*) are built on first
// lookup; a game adds its own with addGLProgram. Render (game) thread only.
class GLProgramCache {
public:
    static GLProgramCache* getInstance();

    // The program under `key`; a default name builds its program on first use. nullptr when absent (or when
    // a default program cannot be built: no GL context).
    GLProgram* getGLProgram(const std::string& key);
    // Keeps `program` under `key`, replacing an older one.
    void addGLProgram(GLProgram* program, const std::string& key);
    // Drops every program (a test's fresh start, or a lost GL context).
    void removeAll();

private:
    std::unordered_map<std::string, RefPtr<GLProgram>> programs_;
};

} // namespace eng

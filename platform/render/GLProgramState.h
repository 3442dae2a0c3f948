#pragma once
#include "platform/base/Ref.h"
#include "platform/base/RefPtr.h"
#include "platform/base/Vec2.h"
#include "platform/render/GLProgram.h"
#include "platform/render/Texture2D.h"

#include <array>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace eng {

// A program plus the uniform values of one node. A node that has one draws through its program, and the
// renderer applies the values (and runs the call-backs) before each draw of that node. Values are kept by
// name; a name the program does not have is logged once when applied and skipped. Render (game) thread only.
class GLProgramState : public Ref {
public:
    // A call-back that uploads a uniform itself (e.g. glUniformMatrix3fv on uniform->location).
    using UniformCallback = std::function<void(GLProgram* program, Uniform* uniform)>;

    // A new state for `program`, with no values set. Each call makes its own state, so nodes never share
    // uniform values by accident. nullptr when `program` is nullptr. Autoreleased.
    static GLProgramState* getOrCreateWithGLProgram(GLProgram* program);
    // Same as getOrCreateWithGLProgram.
    static GLProgramState* create(GLProgram* program);
    // A new state for the cached program `key`; nullptr when the cache has none.
    static GLProgramState* getOrCreateWithGLProgramName(const std::string& key);

    GLProgram* getGLProgram() const { return program_.get(); }

    // Set a uniform's value; it is uploaded at each draw of the node.
    void setUniformInt(const std::string& name, int value);
    void setUniformFloat(const std::string& name, float value);
    void setUniformVec2(const std::string& name, const Vec2& value);
    void setUniformVec3(const std::string& name, float x, float y, float z);
    void setUniformVec4(const std::string& name, float x, float y, float z, float w);
    // 3×3 and 4×4 matrices, column-major as GL takes them (uploaded without transposition).
    void setUniformMat3(const std::string& name, const float (&m)[9]);
    void setUniformMat4(const std::string& name, const float (&m)[16]);
    // A texture on its own unit (1, 2, ...: unit 0 is the node's own texture).
    void setUniformTexture(const std::string& name, Texture2D* texture);
    // A call-back run at each draw instead of a stored value; replaces any earlier value or call-back for it.
    void setUniformCallback(const std::string& name, UniformCallback callback);

    // For the renderer: makes the program current and uploads every value (runs every call-back).
    void apply();
    // Number of values and call-backs set.
    std::size_t getUniformCount() const { return values_.size(); }

private:
    GLProgramState() = default;
    bool init(GLProgram* program);

    using Data = std::variant<int, float, std::array<float, 2>, std::array<float, 3>, std::array<float, 4>,
                              std::array<float, 9>, std::array<float, 16>, RefPtr<Texture2D>, UniformCallback>;
    struct Entry {
        std::string name;
        Data data;
        bool warned = false;
    };
    Entry& entry(const std::string& name);

    RefPtr<GLProgram> program_;
    std::vector<Entry> values_;
};

} // namespace eng

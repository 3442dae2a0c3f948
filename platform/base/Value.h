#pragma once
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace eng {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::unordered_map<std::string, Value>;

// A loosely typed value as property lists hold them; reads convert between the scalar kinds.
class Value {
public:
    enum class Type { None, Bool, Int, Float, Double, String, Vector, Map };

    Value() = default;
    Value(bool v) : data_(v) {}
    Value(int v) : data_(v) {}
    Value(float v) : data_(v) {}
    Value(double v) : data_(v) {}
    Value(const char* v) : data_(std::string(v)) {}
    Value(std::string v) : data_(std::move(v)) {}
    Value(ValueVector v);
    Value(ValueMap v);

    Type getType() const;
    bool isNull() const { return getType() == Type::None; }

    bool asBool() const;
    // Numbers truncated toward zero and clamped to the int range (NaN gives 0); text as C atoi, clamped.
    int asInt() const;
    // A double beyond the float range gives the infinity it rounds to.
    float asFloat() const;
    double asDouble() const;
    // Scalars as text ("true"/"false", decimal numbers); containers and none as "".
    std::string asString() const;
    // The vector or map held, or an empty one.
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;
    ValueVector& asValueVector();
    ValueMap& asValueMap();

    static const Value Null;

private:
    std::variant<std::monostate, bool, int, float, double, std::string, ValueVector, ValueMap> data_;
};

} // namespace eng

#pragma once
// One typed value of the store and the conversions between types. A read under the stored type returns the
// value unchanged; under another type:
//   bool   <- int/float/double: non-zero; string: exactly "true"
//   int    <- bool: 0/1; float/double: truncated toward zero (clamped to the int range, NaN gives 0);
//             string: leading blanks, optional sign, digits, as C atoi ("2.5" gives 2, "abc" gives 0)
//   float/double <- bool: 0/1; int: the number; string: as C atof ("abc" gives 0)
//   string <- bool: "true"/"false"; int: decimal; float/double: the shortest text that reads back exactly
// A value whose stored type is unknown is "corrupt": every read of it gives the caller's default.
#include <cstdint>
#include <string>

namespace eng {

class StoreValue {
public:
    enum class Type { Bool, Int, Float, Double, String, Corrupt };

    static StoreValue fromBool(bool v);
    static StoreValue fromInt(int v);
    static StoreValue fromFloat(float v);
    static StoreValue fromDouble(double v);
    static StoreValue fromString(std::string v);
    // A value that cannot be read; `typeName` and `text` are what the file held, kept for dump().
    static StoreValue corrupt(std::string typeName, std::string text);

    Type type() const { return type_; }
    bool isCorrupt() const { return type_ == Type::Corrupt; }
    // "bool", "int", "float", "double", "string", or the stored name of a corrupt value.
    std::string typeName() const;
    // The type for a stored type name; Corrupt when the name is none of the five.
    static Type typeFromName(const std::string& name);

    // Reads under each type, converting as described above; `def` only for a corrupt value.
    bool asBool(bool def) const;
    int asInt(int def) const;
    float asFloat(float def) const;
    double asDouble(double def) const;
    std::string asString(const std::string& def) const;

    // The raw payloads the database stores: integer for bool/int, real for float/double, text otherwise.
    std::int64_t integer() const;
    double real() const;
    const std::string& text() const;

    // Same type and same bits (so 0.0 and -0.0 differ, and a NaN equals itself).
    bool sameAs(const StoreValue& other) const;

private:
    Type type_ = Type::Corrupt;
    std::int64_t integer_ = 0;
    double real_ = 0;
    std::string text_;       // string value, or the stored text of a corrupt value
    std::string typeName_;   // corrupt values only
};

} // namespace eng

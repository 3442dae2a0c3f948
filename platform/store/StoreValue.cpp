/*
 * Holds one value under a type tag and converts it on reading. The factories set the tag and fill
 * the matching payload: an integer for bool and int, a double for float and double, text for
 * string. Each as-method switches on the tag to pick the payload to convert, and only a corrupt
 * value falls through to the caller's default. Text that does not parse therefore gives a
 * converted result, not the default.
 */
#include "platform/store/StoreValue.h"

#include "platform/base/NumberConversion.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace eng {
namespace {

// T decides the digits: to_chars writes the fewest that read back to the same T. The buffer has
// ample room for that form of a float or double, so the result needs no error check.
template <typename T>
std::string shortestText(T v)
{
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

} // namespace

StoreValue StoreValue::fromBool(bool v)
{
    StoreValue s;
    s.type_ = Type::Bool;
    s.integer_ = v ? 1 : 0;
    return s;
}

StoreValue StoreValue::fromInt(int v)
{
    StoreValue s;
    s.type_ = Type::Int;
    s.integer_ = v;
    return s;
}

StoreValue StoreValue::fromFloat(float v)
{
    // float -> double is exact, and so is the way back, so the bits survive a REAL column.
    StoreValue s;
    s.type_ = Type::Float;
    s.real_ = static_cast<double>(v);
    return s;
}

StoreValue StoreValue::fromDouble(double v)
{
    StoreValue s;
    s.type_ = Type::Double;
    s.real_ = v;
    return s;
}

StoreValue StoreValue::fromString(std::string v)
{
    StoreValue s;
    s.type_ = Type::String;
    s.text_ = std::move(v);
    return s;
}

// Both texts are kept as given, so typeName() and text() can still show what was stored.
StoreValue StoreValue::corrupt(std::string typeName, std::string text)
{
    StoreValue s;
    s.type_ = Type::Corrupt;
    s.typeName_ = std::move(typeName);
    s.text_ = std::move(text);
    return s;
}

std::string StoreValue::typeName() const
{
    switch (type_) {
    case Type::Bool: return "bool";
    case Type::Int: return "int";
    case Type::Float: return "float";
    case Type::Double: return "double";
    case Type::String: return "string";
    case Type::Corrupt: break;
    }
    return typeName_;
}

StoreValue::Type StoreValue::typeFromName(const std::string& name)
{
    if (name == "bool") return Type::Bool;
    if (name == "int") return Type::Int;
    if (name == "float") return Type::Float;
    if (name == "double") return Type::Double;
    if (name == "string") return Type::String;
    // The match is exact and case-sensitive, so "Int" or an empty name also ends here.
    return Type::Corrupt;
}

bool StoreValue::asBool(bool def) const
{
    switch (type_) {
    case Type::Bool:
    case Type::Int: return integer_ != 0;
    case Type::Float:
    case Type::Double: return real_ != 0;
    // Other text, such as "1" or "TRUE", reads as false, not as def.
    case Type::String: return text_ == "true";
    case Type::Corrupt: break;
    }
    return def;
}

int StoreValue::asInt(int def) const
{
    switch (type_) {
    case Type::Bool:
    // Lossless, since the factories put only a bool or an int in integer_.
    case Type::Int: return static_cast<int>(integer_);
    case Type::Float:
    case Type::Double: return clampToInt(real_);
    case Type::String: return parseIntClamped(text_);
    case Type::Corrupt: break;
    }
    return def;
}

float StoreValue::asFloat(float def) const
{
    switch (type_) {
    case Type::Bool:
    case Type::Int: return static_cast<float>(integer_);
    case Type::Float:
    case Type::Double: return narrowToFloat(real_);
    // Parses the leading number and ignores what follows, so "1.5x" gives 1.5.
    case Type::String: return std::strtof(text_.c_str(), nullptr);
    case Type::Corrupt: break;
    }
    return def;
}

double StoreValue::asDouble(double def) const
{
    switch (type_) {
    case Type::Bool:
    case Type::Int: return static_cast<double>(integer_);
    case Type::Float:
    case Type::Double: return real_;
    case Type::String: return std::strtod(text_.c_str(), nullptr);
    case Type::Corrupt: break;
    }
    return def;
}

std::string StoreValue::asString(const std::string& def) const
{
    switch (type_) {
    case Type::Bool: return integer_ ? "true" : "false";
    case Type::Int: return std::to_string(integer_);
    // Narrowing first matters: 0.1f prints as "0.1", while its widened double would print as
    // "0.10000000149011612".
    case Type::Float: return shortestText(static_cast<float>(real_));
    case Type::Double: return shortestText(real_);
    case Type::String: return text_;
    case Type::Corrupt: break;
    }
    return def;
}

// These do not check the type: a payload the type does not use reads as 0 or empty text.
std::int64_t StoreValue::integer() const { return integer_; }
double StoreValue::real() const { return real_; }
const std::string& StoreValue::text() const { return text_; }

bool StoreValue::sameAs(const StoreValue& other) const
{
    // Int 1 and bool true differ, so setting a key to a new type counts as a change.
    if (type_ != other.type_)
        return false;
    switch (type_) {
    case Type::Bool:
    case Type::Int: return integer_ == other.integer_;
    case Type::Float:
    // With ==, a NaN would never match itself, and setting it again would queue a write each time.
    case Type::Double: return std::bit_cast<std::uint64_t>(real_) == std::bit_cast<std::uint64_t>(other.real_);
    case Type::String: return text_ == other.text_;
    case Type::Corrupt: return false;
    }
    return false;
}

} // namespace eng
